/*
 * Writes the stock state of a car one aspect at a time, each setter touching only its own fields.
 * `VehicleDataPool::DefaultData` builds a new car from them, `ResetData` runs most of them over
 * the whole pool, and `SetDefData` lays out a blank entry without them.
 */
#include "game/core/cars/vehicle_defaults.h"

namespace oncoming {
namespace {

TypeOfCar DefaultTypeOfCar(VehicleName vehicleName) {
    using enum VehicleName;
    switch (vehicleName) {
        case Viper:
        case Chevrolet:
        case McLaren720s:
        case LamborginiGallardo:
        case Ferrari250:
            return TypeOfCar::SPORTCAR;
        case Hummer:
        case Ram:
        case BMWX6:
            return TypeOfCar::CROSSOVER;
        // A model not listed above, a newly added one included, counts as a sedan.
        default:
            return TypeOfCar::SEDAN;
    }
}

}  // namespace

void SetDefMaterial(VehicleData& vehicleData) { vehicleData.SetPaintType(PaintType::METALLIC); }

void SetDefColor(VehicleData& vehicleData) { vehicleData.currentColor = kWhite; }

void SetDefApperiance(VehicleData& vehicleData) {
    vehicleData.stickerSlots = {LiverySlotItem()};
    vehicleData.currentSlotIndex = 0;
    vehicleData.wheelRuffness = 1;
}

void SetDefPerformance(VehicleData& vehicleData) {
    // Parts filed under another division would otherwise stay and still count in
    // `GetVehiclePerformance`.
    vehicleData.vehicleData.clear();
    for (const VehicleParts part : EnumValues<VehicleParts>()) {
        vehicleData.vehicleData[DivisionOf(part)].dataItem[part] = {};
    }
}

void SetDefAssemblyData(VehicleData& vehicleData) {
    using enum ModelDetail;
    // `Fit` only replaces or appends, so without clearing, pieces in other slots would stay on.
    // From empty, the slots land in the order listed below.
    vehicleData.assemblyData.clear();
    for (const ModelDetail slot : {Lattice, FrontBumper, RearBumper, Hood, Skirt, Fender, Disks}) {
        vehicleData.Fit(slot, 0);
    }
}

void SetDefTypeOfCar(VehicleData& vehicleData, VehicleName vehicleName) {
    vehicleData.typeOfCar = DefaultTypeOfCar(vehicleName);
    vehicleData.vehicleDataKey = vehicleName;
}

void SetDefSuspendsion(VehicleData& vehicleData) { vehicleData.wheelData = {}; }

void ResetData(VehicleDataPool& pool) {
    for (auto& [vehicleName, vehicleData] : pool.Data) {
        SetDefApperiance(vehicleData);
        SetDefPerformance(vehicleData);
        SetDefAssemblyData(vehicleData);
        SetDefTypeOfCar(vehicleData, vehicleName);
        VehicleDataPool::SetDefColorWheel(vehicleData);
        SetDefSuspendsion(vehicleData);
    }
    // `SaveAll` skips a stored car that this run has not loaded, so load the pool first or the
    // reset stays in memory.
    pool.SaveAll();
}

void SetDefData(VehicleDataPool& pool, VehicleName vehicleName) {
    if (!pool.Data.contains(vehicleName)) {
        for (const ModelDetail slot : EnumValues<ModelDetail>()) pool.Data[vehicleName].Fit(slot, 0);
    }
    auto& divisions = pool.Data.at(vehicleName).vehicleData;
    for (const VehicleDivision division : EnumValues<VehicleDivision>()) {
        // This also refuses a car made by `DefaultData`, whose parts already stand under their
        // divisions.
        if (divisions.contains(division)) throw std::invalid_argument("the car already has " + NameOf(division));
        for (const VehicleParts part : EnumValues<VehicleParts>()) divisions[division].dataItem[part] = {};
    }
}

}  // namespace oncoming
