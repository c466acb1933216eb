/*
 * Loads, repairs, changes and saves the player's profile and garage. `LoadAll` reads the save or
 * asks the mirror, then makes the list of owned cars and the records agree, and last makes sure
 * that there is an owned car and that the chosen one is owned. A purchase runs through
 * `AddBoughtCar`, which records the fitted kit and then the stock upgrades from the table given to
 * `GetVehicleUpgradePool`. Writers reach a car's record through `RecordOf`, which creates it when
 * needed, while lookups use `Find` and create nothing.
 */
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
    // `AddBoughtCar` starts this without waiting for it, so the purchase goes on during the delay.
    co_await Delay(0.5);
    GameAnalytics::LogEvent(fmt::format("Vehicle_{}_Bought", vehicleName));
}

/// A car as the save file names it. Cars are stored by name, so a number is no car.
struct CarByName {
    VehicleName car{};

    bool operator==(const CarByName&) const = default;
};

Json WriteJson(CarByName name) { return NameOf(name.car); }

void ReadJson(const Json& json, CarByName& name) {
    // Tested first, so that a number never reaches the enum's own reader.
    if (!json.is_string()) throw JsonError(JsonText(json) + " is no car's name");
    name.car = FromJson<VehicleName>(json);
}

/// True when `record` holds `field` and all of it reads as `List`.
template <class List>
bool ReadsWhole(const Json& record, const char* field) {
    if (!record.is_object() || !record.contains(field)) return false;
    try {
        // The value is thrown away; only whether reading it throws matters here.
        static_cast<void>(FromJson<List>(record.at(field)));
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

}  // namespace
}  // namespace oncoming

// A specialization of an `fmt` template cannot be declared inside `oncoming`, so that namespace is
// closed above and opened again below.
template <>
struct fmt::formatter<oncoming::CarByName> : formatter<std::string> {
    auto format(oncoming::CarByName name, format_context& context) const {
        return formatter<std::string>::format(oncoming::NameOf(name.car), context);
    }
};

namespace oncoming {

Task<> PlayerMainData::LoadAll() {
    // Stays empty when the data comes from the mirror; then only cars without a record are remade.
    std::vector<VehicleName> unreadLists;
    if (DataBase::verification == DataBase::VerificationOption::deviceStore) {
        if (const auto cars = Saves().TryLoad<std::vector<CarByName>>(es_availableCars)) {
            std::vector<VehicleName> names;
            for (const CarByName name : *cars) names.push_back(name.car);
            availableCars.SetValue(std::move(names));
        }
        unreadLists = LoadRecords();
        if (const auto chosen = Saves().TryLoad<CarByName>(es_choosedVehicle)) choosedVehicle.SetValue(chosen->car);
        LoadIfStored(es_playerName, playerName);
        LoadIfStored(es_avatarIndex, avatarIndex);
    } else if (const Ref<PlayerMirror> mirror = DataBase::Mirror()) {
        co_await mirror->GetVehiclesInfo();
        const std::optional<std::string> name = co_await mirror->GetPlayerName();
        Log::Debug("geted playerName={}", name.value_or(""));
        // Without a received name, the field keeps the one it has.
        if (name) playerName.SetValue(*name);
        const int aIndex = co_await mirror->GetAvatarIndex();
        Log::Debug("geted aIndex={}", aIndex);
        avatarIndex.SetValue(aIndex);
    }
    // Covers both sources, since neither a saved nor a received name has been cut yet. The field
    // is written only if the cut changed something.
    if (std::string bounded = BoundedName(playerName.Value()); bounded != playerName.Value()) {
        playerName.SetValue(std::move(bounded));
    }
    loaded_ = true;
    KeepRecordsConsistent(unreadLists);

    VehicleDataPool& pool = *GameManager::instance->vehiclePool;
    // This comes after the records are compared with the list: a save that lost its car list but
    // kept its records gets those cars back and no starter. From here on the list holds at least
    // one car, which `front()` below relies on.
    if (availableCars.Value().empty()) AddBoughtCar(kStarterCar, pool.Data.at(kStarterCar));
    // `chosen` is a copy, so the message below can still name the rejected car after the field has
    // changed. If the save names no chosen car, the default `Smart` is tested here, and the first
    // owned car replaces it unless `Smart` is owned.
    if (const VehicleName chosen = choosedVehicle.Value(); !Owns(chosen)) {
        choosedVehicle.SetValue(availableCars.Value().front());
        Saves().Mend(es_choosedVehicle, choosedVehicle.Value(), fmt::format("{} is not owned", chosen));
    }
    pool.NoteLostStates(availableCars.Value());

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

// Keeps a reference to the table. Until this has been called, `RecordStockUpgrades` logs an error
// and records nothing.
void PlayerMainData::GetVehicleUpgradePool(VehicleUpgradePool& pool) { vehicleUpgradePool_ = pool; }

bool PlayerMainData::Owns(VehicleName vehicleName) const {
    return std::ranges::count(availableCars.Value(), vehicleName) > 0;
}

void PlayerMainData::AddBoughtCar(VehicleName vehicleName, const VehicleData& data) {
    // Buying an owned car again adds no second entry, but still chooses it and records its kit.
    if (!Owns(vehicleName)) availableCars.Contents().push_back(vehicleName);
    // Must come before `RecordStockUpgrades`, because `SaveChangesInUpgrades` sends the mirror the
    // upgrades of the chosen car.
    choosedVehicle.SetValue(vehicleName);
    Save(es_availableCars, availableCars);
    Save(es_choosedVehicle, choosedVehicle);
    for (const auto& [detail, kitIndex] : data.assemblyData) {
        Log::Debug("PlayerMainData: AddBoughtCar: detail={} kitIndex={}", detail, kitIndex);
        AddBoughtVehicleDetail(vehicleName, detail, kitIndex);
    }
    ReportPurchase(vehicleName);
    // Raised last, so that listeners get a record with both kit and stock upgrades. When the
    // upgrade table is missing or lacks the car, the event is not raised.
    if (RecordStockUpgrades(vehicleName)) carBought.Invoke(RecordOf(vehicleName));
}

std::vector<VehicleName> PlayerMainData::LoadRecords() {
    // Read twice: once as it stands, to see which lists read whole, and once as records.
    const std::optional<Json> stored = Saves().TryLoad<Json>(es_vehiclesInfo);
    const auto records = Saves().TryLoad<OrderedMap<CarByName, PlayerVehicleInfo>>(es_vehiclesInfo);
    // `vehiclesInfo` is left untouched here; `KeepRecordsConsistent` then makes a record for each
    // owned car that has none.
    if (!records) return {};
    std::vector<VehicleName> unreadLists;
    OrderedMap<VehicleName, PlayerVehicleInfo> loaded;
    for (auto [name, record] : *records) {
        // The key decides which car a record belongs to, whatever name the record itself carries.
        record.vehicleName = name.car;
        loaded[name.car] = std::move(record);
        const auto found = stored->find(NameOf(name.car));
        // A list that is absent counts as unread too. The record is kept in any case; the car is
        // only noted, so that `KeepRecordsConsistent` can add what it comes with.
        if (found == stored->end() || !ReadsWhole<std::vector<VehicleUpgradeInfo>>(*found, "boughtUpgrades") ||
            !ReadsWhole<decltype(PlayerVehicleInfo::boughtDetails)>(*found, "boughtDetails")) {
            unreadLists.push_back(name.car);
        }
    }
    vehiclesInfo.SetValue(std::move(loaded));
    return unreadLists;
}

void PlayerMainData::KeepRecordsConsistent(const std::vector<VehicleName>& unreadLists) {
    // Only a purchase makes a record, so a record tells of a car owned.
    std::vector<VehicleName> owned;
    // Keeps the saved order, drops repeats, and then appends cars known only from their records. A
    // saved list of A, A, B with records for B and C becomes A, B, C.
    for (const VehicleName car : availableCars.Value()) {
        if (std::ranges::count(owned, car) == 0) owned.push_back(car);
    }
    for (const auto& [car, record] : vehiclesInfo.Value()) {
        if (std::ranges::count(owned, car) == 0) owned.push_back(car);
    }
    if (owned != availableCars.Value()) {
        // Built before the move below, which takes the contents of `owned`.
        const std::string why = fmt::format("the cars saved as owned, [{}], are not those bought, [{}]",
                                            fmt::join(availableCars.Value(), ", "), fmt::join(owned, ", "));
        availableCars.SetValue(std::move(owned));
        Saves().Mend(es_availableCars, availableCars.Value(), why);
    }
    // A car owned without a record, or with a list of it that could not be read, is given what it has: the kit it
    // has fitted and the levels that the table has as bought. What else was bought for it is lost.
    std::vector<VehicleName> remade = unreadLists;
    // A car in `unreadLists` has a record, so this loop does not add it a second time.
    for (const VehicleName car : availableCars.Value()) {
        if (!vehiclesInfo.Value().contains(car)) remade.push_back(car);
    }
    if (remade.empty()) return;
    if (vehicleUpgradePool_) vehicleUpgradePool_->Load();
    for (const VehicleName car : remade) {
        // An existing record is added to and not replaced, so whatever could be read of it stays.
        PlayerVehicleInfo& record = RecordOf(car);
        for (const auto& [detail, kitIndex] : GameManager::instance->vehiclePool->Data.at(car).assemblyData) {
            record.ChangeEstablishedDetail(detail, kitIndex, true);
        }
        RecordStockUpgrades(car);
    }
    Saves().Mend(es_vehiclesInfo, vehiclesInfo.Value(),
                 fmt::format("the cars [{}] are given the kit they have fitted and the levels bought for them",
                             fmt::join(remade, ", ")));
}

// Walks the car's table by division, part and level and copies the levels marked as bought into
// its record. False means that there was no table or no entry for the car, and that nothing was
// recorded.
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
                // A bought level need not be the fitted one, so `established` is passed on as the
                // table has it.
                if (level.progressCondition == ProgressCondition::Bought) {
                    PlayerVehicleInfo& record = RecordOf(vehicleName);
                    record.ChangeEstablishedUpgrade(division, part, index, level.established);
                    Log::Debug("PlayerMainData: AddBoughtVehicleUpgrade: boughtUpgrades.Count={}",
                               record.boughtUpgrades.size());
                }
            }
            // Runs once for each part, even one without a bought level: two divisions of three
            // parts each make six saves.
            SaveChangesInUpgrades(division, part);
        }
    }
    return true;
}

void PlayerMainData::AddVehicleInfo(VehicleName vehicleName, PlayerVehicleInfo playerVehicleInfo) {
    // The record is stored before the event, so a listener to `carRestored` already finds it. For
    // a car already owned, the record is replaced and no event is raised.
    vehiclesInfo.Contents()[vehicleName] = std::move(playerVehicleInfo);
    if (Owns(vehicleName)) return;
    availableCars.Contents().push_back(vehicleName);
    carRestored.Invoke(vehicleName);
}

bool PlayerMainData::IsThisVehicleDetailBought(VehicleName vehicleName, ModelDetail modelDetail, int packIndex) const {
    // `Find` is used so that asking about a car without a record gives false and does not create
    // one.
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
        // The mirror gets the whole list for this slot, not just the new piece, so this has to
        // follow the change to the record.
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
    // Changes the record in memory only. The caller has to follow up with `SaveChangesInUpgrades`,
    // which lets several changes to one part share a single save.
    PlayerVehicleInfo& record = RecordOf(choosedVehicle.Value());
    record.ChangeEstablishedUpgrade(division, part, upgradeIndex, established);
    Log::Debug("PlayerMainData: AddBoughtVehicleUpgrade: boughtUpgrades.Count={}", record.boughtUpgrades.size());
}

void PlayerMainData::SaveChangesInUpgrades(VehicleDivision division, VehicleParts part) {
    Save(es_vehiclesInfo, vehiclesInfo);
    if (const auto mirror = DataBase::Mirror()) {
        // The save above covers the records of all cars, while the mirror gets one part of the
        // chosen car only.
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
    // Creates an empty record if the car has none. Do not use this for a mere lookup:
    // `KeepRecordsConsistent` takes any record as proof that the car is owned, so a stray one that
    // gets saved would add the car to the garage at the next load.
    PlayerVehicleInfo& record = vehiclesInfo.Contents()[vehicleName];
    record.vehicleName = vehicleName;
    return record;
}

}  // namespace oncoming
