/*
 * Splits a whole car's figures over its parts to build upgrade levels, copies installed levels
 * into a car's state, and keeps the table under one save key. `Load` first works out horsepower
 * for the table in memory, then either stores that table or replaces it with the stored one.
 */
#include "game/core/cars/vehicle_upgrade_pool.h"

#include "engine/storage/storage.h"

namespace oncoming {
namespace {

constexpr char kSaveKey[] = "UpgradeData";

/// What each part contributes. Every figure sums to 1 over the parts.
constexpr std::pair<VehicleParts, VehicleDataItem> kShares[] = {
    {VehicleParts::Engine, {.speed = 0.5f, .rpm = 0.5f, .torque = 0.3f, .weight = 0.9f, .horsepower = 0.4f}},
    {VehicleParts::Turbocharging, {.speed = 0.25f, .rpm = 0.25f, .torque = 0.1f, .horsepower = 0.15f}},
    {VehicleParts::AirFilter, {.speed = 0.25f, .rpm = 0.25f, .torque = 0.1f, .horsepower = 0.25f}},
    {VehicleParts::Transmission, {.torque = 0.5f, .horsepower = 0.2f}},
    {VehicleParts::Сlutch, {.brake = 0.3f}},
    {VehicleParts::Damper, {.brake = 0.15f}},
    {VehicleParts::Spring, {.strength = 1}},
    {VehicleParts::BrakeDiscs, {.brake = 0.35f, .weight = 0.1f}},
    {VehicleParts::Сalipers, {.brake = 0.2f}},
};

}  // namespace

void VehicleUpgradeDataItem::AddNewLevel(int level, const VehicleDataItem& total,
                                         const OrderedMap<VehicleParts, int>& prices) {
    const bool stock = level == 0;
    for (const auto& [part, share] : kShares) {
        // Assigning replaces a level that already has this number, its progress included. With a
        // total speed of 200, the engine's level gets 100, and the turbocharging and the air
        // filter 50 each.
        items[DivisionOf(part)].parts[part].levels[level] = {
            total * share, prices.at(part), stock, stock ? ProgressCondition::Bought : ProgressCondition::Open};
    }
}

void VehicleUpgradeDataItem::InstallInto(VehicleData& car) {
    ForEachLevel([&](VehicleDivision division, VehicleParts part, int, const LevelItem& level) {
        // A part with no installed level leaves the car's entry as it was. If several levels of a
        // part are marked installed, the last in table order wins.
        if (level.established) car.vehicleData[division].dataItem[part] = level.vehicleData;
    });
}

void VehicleUpgradeDataItem::SetHorsePower() {
    ForEachLevel([](VehicleDivision, VehicleParts, int, LevelItem& level) {
        VehicleDataItem& item = level.vehicleData;
        // Overwrites the share that `AddNewLevel` put there. Speed 100, torque 60, and rpm and
        // brake together 50 give (100 + 60 + 10) * 0.25 = 42.5.
        item.horsepower = (item.speed + item.torque + (item.rpm + item.brake) / 5) * 0.25f;
    });
}

void VehicleUpgradePool::Load() {
    SetHorsePower();
    // The exchange clears the flag as it reads it, so the overwrite happens once and the following
    // `Load` reads the store again.
    if (std::exchange(BeforeCommit, false)) return Save();
    if (auto stored = Saves().TryLoad<decltype(Data)>(kSaveKey)) Data = std::move(*stored);
}

void VehicleUpgradePool::Save() const { Saves().Save(kSaveKey, Data); }

void VehicleUpgradePool::SetHorsePower() {
    for (auto& [car, upgrades] : Data) upgrades.SetHorsePower();
}

}  // namespace oncoming
