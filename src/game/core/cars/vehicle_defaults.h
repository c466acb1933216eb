// The built-in state of a car, aspect by aspect, and the authoring operations that put it into the pool.
#pragma once

#include "game/core/cars/vehicle_data_pool.h"

namespace oncoming {

/// Metallic.
void SetDefMaterial(VehicleData& vehicleData);
/// A white body; the rims are left alone.
void SetDefColor(VehicleData& vehicleData);
/// One empty livery slot, and polished rims.
void SetDefApperiance(VehicleData& vehicleData);
/// Every part under its division, giving nothing.
void SetDefPerformance(VehicleData& vehicleData);
/// The first pack in each slot that a car cannot do without.
void SetDefAssemblyData(VehicleData& vehicleData);
/// The model, and the class that it belongs to.
void SetDefTypeOfCar(VehicleData& vehicleData, VehicleName vehicleName);
void SetDefSuspendsion(VehicleData& vehicleData);

/// Takes every car back to stock, all but its body paint, and saves the pool.
void ResetData(VehicleDataPool& pool);
/// Lays out a blank entry: every slot, and every part under every division. Throws if the car has a division already.
void SetDefData(VehicleDataPool& pool, VehicleName vehicleName);

}  // namespace oncoming
