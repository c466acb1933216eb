#include "game/core/player/player_main_data.h"

#include <fmt/ranges.h>

#include "engine/base/text.h"
#include "game/core/cars/vehicle_upgrade_pool.h"
#include "game/core/game_analytics.h"
#include "game/core/game_manager.h"
#include "game/core/player/data_base.h"
#include "game/core/settings/hidden_settings.h"

namespace oncoming {
namespace {

constexpr char es_availableCars[] = "availableCars";
constexpr char es_vehiclesInfo[] = "vehiclesInfoV2";
constexpr char es_choosedVehicle[] = "choosedVehicle";
constexpr char es_playerName[] = "playerName";
constexpr char es_avatarIndex[] = "avatarIndex";

Task<> ReportPurchase(VehicleName vehicleName) {
    co_await Delay(0.5);
    GameAnalytics::LogEvent(fmt::format("Vehicle_{}_Bought", vehicleName));
}

}  // namespace

Task<> PlayerMainData::LoadAll() {
    if (DataBase::verification == DataBase::VerificationOption::deviceStore) {
        LoadIfStored(es_availableCars, availableCars);
        LoadIfStored(es_vehiclesInfo, vehiclesInfo);
        LoadIfStored(es_choosedVehicle, choosedVehicle);
        LoadIfStored(es_playerName, playerName);
        LoadIfStored(es_avatarIndex, avatarIndex);
    } else if (const Ref<PlayerMirror> mirror = DataBase::Mirror()) {
        co_await mirror->GetVehiclesInfo();
        const std::optional<std::string> name = co_await mirror->GetPlayerName();
        Log::Debug("geted playerName={}", name.value_or(""));
        if (name) playerName.SetValue(*name);
        const int aIndex = co_await mirror->GetAvatarIndex();
        Log::Debug("geted aIndex={}", aIndex);
        avatarIndex.SetValue(aIndex);
    }
    if (std::string bounded = BoundedName(playerName.Value()); bounded != playerName.Value()) {
        playerName.SetValue(std::move(bounded));
    }
    loaded_ = true;
    KeepRecordsConsistent();

    if (availableCars.Value().empty()) {
        AddBoughtCar(kStarterCar, GameManager::instance->vehiclePool->Data.at(kStarterCar));
    }
    if (!Owns(choosedVehicle.Value())) choosedVehicle.SetValue(availableCars.Value().front());

    Log::Debug("PlayerMainData: LoadAll(): playerName={}", playerName.Value());
    Log::Debug("PlayerMainData: LoadAll(): avatarindex={}", avatarIndex.Value());
    Log::Debug("PlayerMainData: LoadAll(): choosedVehicle={}", choosedVehicle.Value());
    Log::Debug("PlayerMainData: LoadAll(): availableCars.Value.Count={}", availableCars.Value().size());
    Log::Debug("PlayerMainData: LoadAll(): vehiclesInfo.Value.Count={}", vehiclesInfo.Value().size());
    for (const auto& [car, record] : vehiclesInfo.Value()) {
        Log::Debug("PlayerMainData: LoadAll(): item.Key={}, details={}, upgrades={}", car, record.boughtDetails.size(),
                   record.boughtUpgrades.size());
    }
}

void PlayerMainData::SaveAll() const {
    Save(es_availableCars, availableCars);
    Save(es_vehiclesInfo, vehiclesInfo);
    Save(es_choosedVehicle, choosedVehicle);
    Save(es_playerName, playerName);
    Save(es_avatarIndex, avatarIndex);
}

std::string PlayerMainData::BoundedName(std::string_view name) {
    return CutToLength(name, HiddenSettings::maxLengthOfNickname);
}

void PlayerMainData::SetAndSavePlayerName(std::string newPlayerName) {
    playerName.SetValue(BoundedName(newPlayerName));
    Save(es_playerName, playerName);
}

void PlayerMainData::GetVehicleUpgradePool(VehicleUpgradePool& pool) { vehicleUpgradePool_ = pool; }

bool PlayerMainData::Owns(VehicleName vehicleName) const {
    return std::ranges::count(availableCars.Value(), vehicleName) > 0;
}

void PlayerMainData::AddBoughtCar(VehicleName vehicleName, const VehicleData& data) {
    if (!Owns(vehicleName)) availableCars.Contents().push_back(vehicleName);
    choosedVehicle.SetValue(vehicleName);
    Save(es_availableCars, availableCars);
    Save(es_choosedVehicle, choosedVehicle);
    for (const auto& [detail, kitIndex] : data.assemblyData) {
        Log::Debug("PlayerMainData: AddBoughtCar: detail={} kitIndex={}", detail, kitIndex);
        AddBoughtVehicleDetail(vehicleName, detail, kitIndex);
    }
    ReportPurchase(vehicleName);
    if (RecordStockUpgrades(vehicleName)) carBought.Invoke(RecordOf(vehicleName));
}

void PlayerMainData::KeepRecordsConsistent() {
    // Only a purchase makes a record, so a record tells of a car owned.
    std::vector<VehicleName> owned;
    for (const VehicleName car : availableCars.Value()) {
        if (std::ranges::count(owned, car) == 0) owned.push_back(car);
    }
    for (const auto& [car, record] : vehiclesInfo.Value()) {
        if (std::ranges::count(owned, car) == 0) owned.push_back(car);
    }
    if (owned != availableCars.Value()) {
        Log::Error("PlayerMainData: the saved cars [{}] are not those with records; the cars owned are [{}]",
                   fmt::join(availableCars.Value(), ", "), fmt::join(owned, ", "));
        if (Saves().KeyExists(es_availableCars))
            Saves().SetAside(es_availableCars, {"it does not list every car bought"});
        availableCars.SetValue(std::move(owned));
        Save(es_availableCars, availableCars);
    }
    std::vector<VehicleName> unrecorded;
    for (const VehicleName car : availableCars.Value()) {
        if (!vehiclesInfo.Value().contains(car)) unrecorded.push_back(car);
    }
    if (unrecorded.empty()) return;
    // What a car came with is known; what was bought for it since is lost.
    Log::Error("PlayerMainData: the owned cars [{}] have no record; each is given what it came with",
               fmt::join(unrecorded, ", "));
    if (Saves().KeyExists(es_vehiclesInfo)) Saves().SetAside(es_vehiclesInfo, {"it has no record of some cars owned"});
    for (const VehicleName car : unrecorded) {
        PlayerVehicleInfo& record = RecordOf(car);
        for (const auto& [detail, kitIndex] : GameManager::instance->vehiclePool->Data.at(car).assemblyData) {
            record.ChangeEstablishedDetail(detail, kitIndex, true);
        }
        RecordStockUpgrades(car);
    }
    Save(es_vehiclesInfo, vehiclesInfo);
}

bool PlayerMainData::RecordStockUpgrades(VehicleName vehicleName) {
    if (!vehicleUpgradePool_) {
        Log::Error("PlayerMainData: AddBoughtCar: null reference to vehicleUpgradePool");
        return false;
    }
    VehicleUpgradeDataItem* upgrades = vehicleUpgradePool_->Data.Find(vehicleName);
    if (!upgrades) {
        Log::Error("PlayerMainData: AddBoughtCar: vehicleUpgradePool does not contains {}", vehicleName);
        return false;
    }
    for (const auto& [division, divisionItem] : upgrades->items) {
        for (const auto& [part, partItem] : divisionItem.parts) {
            for (const auto& [index, level] : partItem.levels) {
                Log::Debug(
                    "PlayerMainData: AddBoughtCar: upgrade: {}, {}, index={}, established={}, "
                    "progressCondition={}",
                    division, part, index, level.established, level.progressCondition);
                if (level.progressCondition == ProgressCondition::Bought) {
                    PlayerVehicleInfo& record = RecordOf(vehicleName);
                    record.ChangeEstablishedUpgrade(division, part, index, level.established);
                    Log::Debug("PlayerMainData: AddBoughtVehicleUpgrade: boughtUpgrades.Count={}",
                               record.boughtUpgrades.size());
                }
            }
            SaveChangesInUpgrades(division, part);
        }
    }
    return true;
}

void PlayerMainData::AddVehicleInfo(VehicleName vehicleName, PlayerVehicleInfo playerVehicleInfo) {
    vehiclesInfo.Contents()[vehicleName] = std::move(playerVehicleInfo);
    if (Owns(vehicleName)) return;
    availableCars.Contents().push_back(vehicleName);
    carRestored.Invoke(vehicleName);
}

bool PlayerMainData::IsThisVehicleDetailBought(VehicleName vehicleName, ModelDetail modelDetail, int packIndex) const {
    const PlayerVehicleInfo* record = vehiclesInfo.Value().Find(vehicleName);
    return record && record->FindDetailInfo(modelDetail, packIndex);
}

bool PlayerMainData::IsThisVehicleDetailBought(ModelDetail modelDetail, int packIndex) const {
    return IsThisVehicleDetailBought(choosedVehicle.Value(), modelDetail, packIndex);
}

void PlayerMainData::AddBoughtVehicleDetail(VehicleName vehicleName, ModelDetail modelDetail, int packIndex) {
    PlayerVehicleInfo& record = RecordOf(vehicleName);
    record.ChangeEstablishedDetail(modelDetail, packIndex, true);
    Save(es_vehiclesInfo, vehiclesInfo);
    if (const auto mirror = DataBase::Mirror()) {
        mirror->UpdateVehicleDetails(vehicleName, modelDetail, record.boughtDetails.at(modelDetail));
    }
}

const VehicleUpgradeInfo* PlayerMainData::GetInfoAboutVehicleUpgrade(VehicleName vehicleName, VehicleDivision division,
                                                                     VehicleParts part, int upgradeIndex) const {
    const PlayerVehicleInfo* record = vehiclesInfo.Value().Find(vehicleName);
    return record ? record->FindVehicleUpgradeInfo(division, part, upgradeIndex) : nullptr;
}

const VehicleUpgradeInfo* PlayerMainData::GetInfoAboutVehicleUpgrade(VehicleDivision division, VehicleParts part,
                                                                     int upgradeIndex) const {
    return GetInfoAboutVehicleUpgrade(choosedVehicle.Value(), division, part, upgradeIndex);
}

void PlayerMainData::AddVehicleUpgrade(VehicleDivision division, VehicleParts part, int upgradeIndex,
                                       bool established) {
    PlayerVehicleInfo& record = RecordOf(choosedVehicle.Value());
    record.ChangeEstablishedUpgrade(division, part, upgradeIndex, established);
    Log::Debug("PlayerMainData: AddBoughtVehicleUpgrade: boughtUpgrades.Count={}", record.boughtUpgrades.size());
}

void PlayerMainData::SaveChangesInUpgrades(VehicleDivision division, VehicleParts part) {
    Save(es_vehiclesInfo, vehiclesInfo);
    if (const auto mirror = DataBase::Mirror()) {
        const VehicleName car = choosedVehicle.Value();
        mirror->UpdateVehicleUpgrades(car, division, part, RecordOf(car).GetUpgradesByType(division, part));
    }
}

void PlayerMainData::AddVehicleUpgradeAndSave(VehicleDivision division, VehicleParts part, int upgradeIndex,
                                              bool established) {
    AddVehicleUpgrade(division, part, upgradeIndex, established);
    SaveChangesInUpgrades(division, part);
}

PlayerVehicleInfo& PlayerMainData::RecordOf(VehicleName vehicleName) {
    PlayerVehicleInfo& record = vehiclesInfo.Contents()[vehicleName];
    record.vehicleName = vehicleName;
    return record;
}

}  // namespace oncoming
