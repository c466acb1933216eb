#include "game/cloud/database/cloud_mirror.h"

#include "game/core/legacy/data_storage.h"
#include "game/core/player/data_base.h"

namespace oncoming {
namespace {

/// Visits the children whose key names a `Key`: a member of that enumeration, or a whole number. Any other child is
/// logged with `complaint`, followed by its key when `namingKey`.
template <class Key>
void ForEachChild(const Json& node, std::string_view complaint, bool namingKey,
                  const std::function<void(Key, const Json&)>& visit) {
    for (const auto& [key, child] : node.items()) {
        std::optional<Key> parsed;
        try {
            parsed = FromJson<Key>(DescribedEnum<Key> ? Json(key) : ParseJson(key));
        } catch (const JsonError&) {
            Log::Warning("{}{}", complaint, namingKey ? key : "");
            continue;
        }
        visit(*parsed, child);
    }
}

Json Child(const Json& node, const char* key) { return node.contains(key) ? node[key] : Json(); }

/// Calls `add` with the flag of a piece or a level, or logs `complaint` when it has none.
void WithEstablished(const Json& entry, std::string_view complaint, const std::function<void(bool)>& add) {
    const Json established = Child(entry, "established");
    if (!established.is_boolean()) return Log::Warning("{}", complaint);
    add(established.get<bool>());
}

void HandleDataWithVehicleDetails(const Json& details, PlayerVehicleInfo& info) {
    if (details.is_null()) return Log::Debug("NimbraManager: HandleDataWithVehicleDetails: dsDetails.Value == null");
    ForEachChild<ModelDetail>(
        details, "NimbraManager: HandleDataWithVehicleDetails: can't parse ModelDetail", false,
        [&](ModelDetail slot, const Json& pieces) {
            ForEachChild<int>(pieces, "NimbraManager: HandleDataWithVehicleDetails: can't parse int (detail index)",
                              false, [&](int index, const Json& piece) {
                                  WithEstablished(piece,
                                                  "NimbraManager: HandleDataWithVehicleDetails: dsEstablished.Value "
                                                  "is not bool",
                                                  [&](bool established) { info.AddDetail(slot, index, established); });
                              });
        });
}

void HandleDataWithVehicleUpgrades(const Json& upgrades, PlayerVehicleInfo& info) {
    if (upgrades.is_null()) return Log::Debug("NimbraManager: HandleDataWithVehicleUpgrades: dsUpgrades.Value == null");
    constexpr std::string_view kNotBool =
        "NimbraManager: HandleDataWithVehicleUpgrades: dsEstablished.Value is not bool";
    ForEachChild<VehicleDivision>(
        upgrades, "NimbraManager: HandleDataWithVehicleUpgrades: can't parse VehicleDivision", false,
        [&](VehicleDivision division, const Json& parts) {
            ForEachChild<VehicleParts>(
                parts, "NimbraManager: HandleDataWithVehicleUpgrades: can't parse VehiclePart(s)", false,
                [&](VehicleParts part, const Json& levels) {
                    ForEachChild<int>(levels,
                                      "NimbraManager: HandleDataWithVehicleUpgrades: can't parse int (upgrade index)",
                                      false, [&](int index, const Json& level) {
                                          WithEstablished(level, kNotBool, [&](bool established) {
                                              info.AddUpgrade(division, part, index, established);
                                          });
                                      });
                });
        });
}

PlayerVehicleInfo ReadVehicle(VehicleName vehicleName, const Json& node) {
    PlayerVehicleInfo info{vehicleName};
    for (const auto& [key, child] : node.items()) {
        if (key != "boughtDetails" && key != "boughtUpgrades")
            Log::Warning("NimbraManager: GetAvailableVehicles: unexpected dsVehicleInfo.Key={}", key);
    }
    HandleDataWithVehicleDetails(Child(node, "boughtDetails"), info);
    HandleDataWithVehicleUpgrades(Child(node, "boughtUpgrades"), info);
    return info;
}

template <class Entry>
Json EstablishedFlags(const std::vector<Entry>& entries, int Entry::* index) {
    Json flags = Json::object();
    for (const Entry& entry : entries) flags[fmt::format("{}/established", entry.*index)] = entry.established;
    return flags;
}

/// A missing number counts as 0.
template <class Number>
void AddTo(Json& node, Number summand) {
    node = SaturatingAdd(FromJson<std::optional<Number>>(node).value_or(0), summand);
}

Json OrStartingMoney(Json money) { return money.is_null() ? ToJson(MoneyData::kStartingMoney) : money; }

}  // namespace

void CloudMirror::Awake() {
    cloud_ = GetObject().Require<CloudManager>();
    if (cloud_ == CloudManager::instance) instance = this;
}

Task<bool> CloudMirror::GetVehiclesInfo() {
    const std::optional<Json> vehicles = co_await ReadNode("vehicles");
    if (!vehicles) co_return false;
    Log::Debug("NimbraManager: GetAvailableVehicles: snapshot.ChildrenCount={}", vehicles->size());
    ForEachChild<VehicleName>(*vehicles, "NimbraManager: GetAvailableVehicles: can't parse VehicleName: ", true,
                              [](VehicleName vehicleName, const Json& node) {
                                  Log::Debug("NimbraManager: GetAvailableVehicles: parsed VehicleName={}", vehicleName);
                                  DataBase::playerMainData.AddVehicleInfo(vehicleName, ReadVehicle(vehicleName, node));
                              });
    co_return true;
}

Task<std::optional<PlayerVehicleInfo>> CloudMirror::GetVehicleDetailsAndUpgrades(VehicleName vehicleName) {
    const std::optional<Json> node = co_await ReadNode("vehicles/" + NameOf(vehicleName));
    co_return node ? std::optional(ReadVehicle(vehicleName, *node)) : std::nullopt;
}

void CloudMirror::UpdateVehicleDetails(VehicleName vehicleName, ModelDetail slot,
                                       const std::vector<VehicleDetailInfo>& details) {
    UpdateNode(fmt::format("vehicles/{}/boughtDetails/{}", vehicleName, slot),
               EstablishedFlags(details, &VehicleDetailInfo::detailIndex));
}

void CloudMirror::UpdateVehicleUpgrades(VehicleName vehicleName, VehicleDivision division, VehicleParts part,
                                        const std::vector<VehicleUpgradeInfo>& upgrades) {
    UpdateNode(fmt::format("vehicles/{}/boughtUpgrades/{}/{}", vehicleName, division, part),
               EstablishedFlags(upgrades, &VehicleUpgradeInfo::upgradeIndex));
}

Task<std::optional<MoneyDataStruct>> CloudMirror::RetrieveMoneyData() {
    if (!co_await cloud_->Transact(cloud_->UserPath("money"), OrStartingMoney)) co_return std::nullopt;
    co_return co_await Read<MoneyDataStruct>("money");
}

void CloudMirror::UpdateMoneyData(std::int64_t summandDollars, std::int64_t summandGold) {
    cloud_->Transact(cloud_->UserPath("money"), [=](const Json& stored) {
        Json money = OrStartingMoney(stored);
        AddTo(money["dollars"], summandDollars);
        AddTo(money["gold"], summandGold);
        return money;
    });
}

void CloudMirror::SaveNewMoneyData(std::int64_t newDollarsValue, std::int64_t newGoldValue) {
    UpdateNode("money", ToJson(MoneyDataStruct{newDollarsValue, newGoldValue}));
}

void CloudMirror::UpdatePlayerExperience(int summandExp) {
    cloud_->Transact(cloud_->UserPath("experience"), [=](Json experience) {
        AddTo(experience, summandExp);
        return experience;
    });
}

Task<std::optional<std::map<AchievementId, int>>> CloudMirror::RetrieveAchievements() {
    return Read<std::map<AchievementId, int>>("achievements");
}

Task<int> CloudMirror::GetCountOfRaces() {
    co_return static_cast<int>((co_await ReadNode("score/races")).value_or(Json()).size());
}

void CloudMirror::AddDataGamescore(const RaceScore& score) {
    UpdateNode("score/races", {{DatabaseClient::NewKey(), ToJson(score)}});
    UpdateGlobalScore(score);
}

Task<> CloudMirror::UpdateGlobalScore(RaceScore newScore) {
    for (int checksLeft = countOfRequests;;) {
        const bool timestampIsCorrect = co_await UpdateGlobalScore_CheckTimestamp();
        Log::Debug("timestampIsCorrect is {}", timestampIsCorrect);
        if (timestampIsCorrect) break;
        if (--checksLeft <= 0) co_return;
    }
    const auto add = [newScore](Json sums) {
        for (const auto& [kind, points] : newScore) AddTo(sums[NameOf(kind)], points);
        return sums;
    };
    if (co_await cloud_->Transact(cloud_->UserPath("score/global"), add)) {
        UpdateNode("score", {{"timeOfLastUpdate", ServerTimestamp()}});
    }
}

Task<bool> CloudMirror::UpdateGlobalScore_CheckTimestamp() {
    const std::optional<Json> node = co_await ReadNode("score/timeOfLastUpdate");
    if (!node) co_return false;
    const std::int64_t cloudTime = FromJson<std::optional<std::int64_t>>(*node).value_or(0);
    if (const std::int64_t fileTime = DataStorage::LoadTimestampFromFile(); cloudTime != 0 && cloudTime < fileTime) {
        Log::Debug(
            "Timestamp from Nimbra is newer then previous timestamp we get. timestampFromNb=={} < "
            "timestampFromFile=={}. "
            "Let's try to get the data again",
            cloudTime, fileTime);
        co_return false;
    }
    DataStorage::SaveTimestampIntoFile(cloudTime);
    co_return true;
}

}  // namespace oncoming
