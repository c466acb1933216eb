/*
 * Moves the cars' states between the pool and the save, each under its own key. `Load` fills both
 * private sets: `upToDate_` lets a later `Save` write over a stored car, and `stored_` lets
 * `NoteLostStates` tell a lost state from a new game, so that call has meaning only after loading.
 * Saving and loading both create a missing entry from the defaults.
 */
#include "game/core/cars/vehicle_data_pool.h"

#include "engine/storage/storage.h"
#include "game/core/cars/vehicle_defaults.h"

namespace oncoming {
namespace {

/// Only opponents drive this car: it is never saved, loaded or sold.
constexpr VehicleName kUnsavedCar = VehicleName::Mustang;

std::string SaveKey(VehicleName vehicleName) { return "DataPool" + NameOf(vehicleName); }

}  // namespace

void VehicleDataPool::Save(VehicleName vehicleName) {
    if (vehicleName == kUnsavedCar) return;
    if (Saves().KeyExists(SaveKey(vehicleName)) && !upToDate_.contains(vehicleName)) return;
    // Makes sure of an entry, as `at` below would throw for a car not yet in the pool.
    SetDefaultData(vehicleName);
    Saves().Save(SaveKey(vehicleName), Data.at(vehicleName));
    upToDate_.insert(vehicleName);
}

void VehicleDataPool::SaveAll() {
    for (const VehicleName vehicleName : EnumValues<VehicleName>()) Save(vehicleName);
}

void VehicleDataPool::Load(VehicleName vehicleName) {
    if (vehicleName == kUnsavedCar) return;
    // Recorded before reading, so a state whose key is there but which yields nothing is not
    // reported as missing.
    if (Saves().KeyExists(SaveKey(vehicleName))) stored_.insert(vehicleName);
    if (auto stored = Saves().TryLoad<VehicleData>(SaveKey(vehicleName))) {
        stored->BoundTexts();
        Data[vehicleName] = std::move(*stored);
    }
    SetDefaultData(vehicleName);
    upToDate_.insert(vehicleName);
}

void VehicleDataPool::LoadAll() {
    for (const VehicleName vehicleName : EnumValues<VehicleName>()) Load(vehicleName);
}

void VehicleDataPool::NoteLostStates(const std::vector<VehicleName>& owned) const {
    // With nothing stored there is nothing to compare with: the save may simply be new.
    if (stored_.empty()) return;
    for (const VehicleName car : owned) {
        if (car != kUnsavedCar && !stored_.contains(car)) {
            Saves().NoteMissing(SaveKey(car), fmt::format("{} is owned, and every car's state is saved together", car));
        }
    }
}

void VehicleDataPool::SetDefaultData(VehicleName vehicleName) {
    if (!Data.contains(vehicleName)) Data[vehicleName] = DefaultData(vehicleName);
}

VehicleData VehicleDataPool::DefaultData(VehicleName vehicleName) {
    VehicleData data;
    SetDefMaterial(data);
    SetDefColor(data);
    SetDefApperiance(data);
    SetDefPerformance(data);
    SetDefAssemblyData(data);
    SetDefTypeOfCar(data, vehicleName);
    return data;
}

}  // namespace oncoming
