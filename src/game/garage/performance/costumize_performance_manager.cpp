/*
 * Keeps three places in step: the player's record of bought levels, the upgrade table's flags and
 * the car's own figures. Buying touches the record and the table, while installing also changes
 * the car. The record decides what is bought, and `FollowPlayerRecord` brings table and car back
 * in line with it.
 */
#include "game/garage/performance/costumize_performance_manager.h"

#include "game/garage/choosing/chosen_car.h"

namespace oncoming {
namespace {

const VehicleUpgradeInfo* RecordOf(UpgradeKey key) {
    return DataBase::playerMainData.GetInfoAboutVehicleUpgrade(key.division, key.part, key.level);
}

}  // namespace

VehicleData& CostumizePerformanceManager::Car() const { return vehicleDataPool->Data.at(ChosenCar()); }

VehicleUpgradeDataItem& CostumizePerformanceManager::Table() const { return vehicleUpgradePool->Data.at(ChosenCar()); }

bool CostumizePerformanceManager::IsBought(UpgradeKey key) const { return RecordOf(key) != nullptr; }

// Payment comes first, so a refusal leaves everything as it was. Callers check `IsBought` and the
// lock beforehand: neither is tested here, and a second call would charge again.
bool CostumizePerformanceManager::Buy(UpgradeKey key) {
    if (!DataBase::moneyData.AddMoneyWithCheck(-Level(key).price, 0)) return false;
    Log::Debug("HandleBuying: partBtnItem.myPart={} partBtnItem.PartIndex={}", key.part, key.level);
    DataBase::playerMainData.AddVehicleUpgradeAndSave(key.division, key.part, key.level, false);
    Level(key).progressCondition = ProgressCondition::Bought;
    vehicleUpgradePool->Save();
    return true;
}

// `Fit` must run before the two saves, because they write what it has just changed.
void CostumizePerformanceManager::Install(UpgradeKey key) {
    Fit(key);
    DataBase::playerMainData.AddVehicleUpgradeAndSave(key.division, key.part, key.level, true);
    vehicleDataPool->Save(ChosenCar());
    vehicleUpgradePool->Save();
}

// Changes the car and the table in memory without saving them. A part with no established record
// keeps its present level.
void CostumizePerformanceManager::FollowPlayerRecord() {
    Table().ForEachLevel([this](VehicleDivision division, VehicleParts part, int index, const LevelItem&) {
        const UpgradeKey key{division, part, index};
        if (const VehicleUpgradeInfo* record = RecordOf(key); record && record->established) Fit(key);
    });
}

// Leaves one level of the part established: with levels 1, 2 and 3 and key level 2, the flags
// become false, true, false. The level's figures replace the part's item whole, so levels do not
// add up.
void CostumizePerformanceManager::Fit(UpgradeKey key) {
    for (auto& [index, level] : Levels(key)) level.established = index == key.level;
    Car().vehicleData[key.division].dataItem[key.part] = Level(key).vehicleData;
}

}  // namespace oncoming
