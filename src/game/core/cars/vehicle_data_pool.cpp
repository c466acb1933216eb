#include "game/core/cars/vehicle_data_pool.h"

#include "engine/storage/storage.h"

namespace oncoming {
namespace {

/// Only opponents drive this car: it is never saved, loaded or sold.
constexpr VehicleName kUnsavedCar = VehicleName::Mustang;

std::string SaveKey(VehicleName vehicleName) { return "DataPool" + NameOf(vehicleName); }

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
        default:
            return TypeOfCar::SEDAN;
    }
}

}  // namespace

void VehicleDataPool::Save(VehicleName vehicleName) {
    if (vehicleName == kUnsavedCar) return;
    if (Saves().KeyExists(SaveKey(vehicleName)) && !upToDate_.contains(vehicleName)) return;
    SetDefaultData(vehicleName);
    Saves().Save(SaveKey(vehicleName), Data.at(vehicleName));
    upToDate_.insert(vehicleName);
}

void VehicleDataPool::SaveAll() {
    for (const VehicleName vehicleName : EnumValues<VehicleName>()) Save(vehicleName);
}

void VehicleDataPool::Load(VehicleName vehicleName) {
    if (vehicleName == kUnsavedCar) return;
    if (auto stored = Saves().TryLoad<VehicleData>(SaveKey(vehicleName))) Data[vehicleName] = std::move(*stored);
    SetDefaultData(vehicleName);
    upToDate_.insert(vehicleName);
}

void VehicleDataPool::LoadAll() {
    for (const VehicleName vehicleName : EnumValues<VehicleName>()) Load(vehicleName);
}

void VehicleDataPool::SetDefaultData(VehicleName vehicleName) {
    if (!Data.contains(vehicleName)) Data[vehicleName] = DefaultData(vehicleName);
}

VehicleData VehicleDataPool::DefaultData(VehicleName vehicleName) {
    VehicleData data{.stickerSlots = {LiverySlotItem()},
                     .currentColor = kWhite,
                     .vehicleDataKey = vehicleName,
                     .typeOfCar = DefaultTypeOfCar(vehicleName)};
    data.SetPaintType(PaintType::METALLIC);
    for (const VehicleParts part : EnumValues<VehicleParts>()) data.vehicleData[DivisionOf(part)].dataItem[part] = {};
    using enum ModelDetail;
    for (const ModelDetail slot : {Lattice, FrontBumper, RearBumper, Hood, Skirt, Fender, Disks}) data.Fit(slot, 0);
    return data;
}

}  // namespace oncoming
