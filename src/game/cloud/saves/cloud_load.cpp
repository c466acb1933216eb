/*
 * Turns the replies of the loading cloud functions into values in the player's stores. Each Load
 * step awaits one call and hands the reply on to a function that needs no network. Achievements,
 * main data and statistics are walked member by member, while the cars come as a list whose
 * entries each hold a JSON text. Both ways of loading a car end in ConvertJsonToPlayerVehicleInfo,
 * which records the purchases, then dresses and refits the car in the pool. Nothing is rolled
 * back, so a throw leaves in place what was written before it.
 */
#include "game/cloud/saves/cloud_load.h"

#include "engine/base/log.h"
#include "game/cloud/saves/functions_api.h"
#include "game/core/cars/vehicle_upgrade_pool.h"
#include "game/core/game_manager.h"
#include "game/core/player/data_base.h"

namespace oncoming {
namespace {

/// Hands `apply` every member that is not null; it returns false for a key that it does not know.
void ForEachMember(const char* step, const Json& reply,
                   const std::function<bool(const std::string&, const Json&)>& apply) {
    // A reply of another shape is logged and not thrown, so a restore goes on with its next step.
    if (!reply.is_object())
        return Log::Warning("FunctionsManager: {}: can't read data as Dictionary<object, object>", step);
    for (const auto& [key, value] : reply.items()) {
        Log::Debug("item.Key={} item.Data={}", key, JsonText(value));
        // A null member counts as handled without reaching `apply`: {"gold": null} leaves the gold
        // as it is and logs no warning.
        if (value.is_null() || apply(key, value)) continue;
        Log::Warning("FunctionsManager: {}: unexpected key={} with value={}", step, key, JsonText(value));
    }
}

template <class T>
void Restore(ReactiveField<T>& field, const Json& value) {
    // The conversion comes before SetValue, so a value of the wrong kind throws while the field
    // still holds its old value.
    field.SetValue(FromJson<T>(value));
}

/// Why an entry of the list of cars is unusable; empty if it is not.
std::string ProblemOf(const Json& item) {
    // The order matters: each check lets the next one look inside the item, and ApplyVehicles
    // converts the name and the text without further tests once all have passed.
    if (!item.is_object()) return "can't read item in list as Dictionary<object, object>";
    for (const char* key : {"vehicleName", "json"}) {
        if (!item.contains(key)) return fmt::format("dict doesn't have key '{}'", key);
    }
    if (!item["vehicleName"].is_string()) return "dict[\"vehicleName\"] is not string";
    const std::string name = item["vehicleName"];
    if (!EnumFromName<VehicleName>(name)) return fmt::format("can't parse {} as Enum.VehicleName", name);
    return item["json"].is_string() ? "" : "json is null";
}

/// Puts on the car what its purchases say was installed.
void Refit(VehicleData& car, const PlayerVehicleInfo& purchases) {
    for (const auto& [slot, pieces] : purchases.boughtDetails) {
        for (const VehicleDetailInfo& piece : pieces) {
            // A piece that was bought but is not established stays off the car.
            if (piece.established) car.Fit(slot, piece.detailIndex);
        }
    }
    VehicleUpgradePool& table = *GameManager::instance->upgradePool;
    VehicleUpgradeDataItem* upgrades = table.Data.Find(car.vehicleDataKey);
    // A car with no entry in the upgrade table gets its details only, and the table is not saved.
    if (!upgrades) return;
    upgrades->ForEachLevel([&](VehicleDivision division, VehicleParts part, int index, LevelItem& level) {
        const VehicleUpgradeInfo* bought = purchases.FindVehicleUpgradeInfo(division, part, index);
        // A part for which the purchases list nothing keeps its levels untouched. Otherwise each
        // level is rewritten: if levels 0 and 1 were bought and only 1 is established, 0 becomes
        // Bought, 1 becomes Bought and established, and 2 becomes Open and not established.
        if (purchases.GetUpgradesByType(division, part).empty()) return;
        level.established = bought && bought->established;
        level.progressCondition = bought ? ProgressCondition::Bought : ProgressCondition::Open;
    });
    // Has to follow the loop, so that the car is given the levels as they have just been marked.
    upgrades->InstallInto(car);
    table.Save();
}

}  // namespace

Task<> CloudLoad::LoadPlayerAchievements() { ApplyAchievements(co_await FunctionsApi::CallLoadPLayerAchievements()); }

Task<> CloudLoad::LoadPlayerMainData(std::string displayName) {
    ApplyMainData(co_await FunctionsApi::CallLoadPlayerMainData(), displayName);
}

Task<> CloudLoad::LoadPlayerStatistics() { ApplyStatistics(co_await FunctionsApi::CallLoadPLayerStatistics()); }

// The pool is taken by value, so the coroutine holds its own Ref while it waits for the reply.
Task<> CloudLoad::LoadAllVehicles(Ref<VehicleDataPool> pool) {
    const Json reply = co_await FunctionsApi::CallLoadAllVehicles();
    ApplyVehicles(*pool, reply);
}

Task<> CloudLoad::LoadVehicleByName(Ref<VehicleDataPool> pool, VehicleName vehicleName) {
    Log::Debug("FunctionsManager: LoadVehicleByName: begin");
    const std::string request = JsonText({{"vehicleName", NameOf(vehicleName)}});
    Log::Debug("FunctionsManager: LoadVehicleByName: json={}", request);
    const Json reply = co_await FunctionsApi::CallLoadVehicleByName(request);
    Log::Debug("FunctionsManager: LoadVehicleByName: obj={}", JsonText(reply));
    // Here the reply is the car's document itself, without the name beside it that an entry of the
    // list has, so the car is the one that was asked for.
    if (reply.is_string()) {
        ConvertJsonToPlayerVehicleInfo(*pool, vehicleName, reply.get<std::string>());
    } else {
        Log::Warning("FunctionsManager: LoadVehicleByName: can't read data as string");
    }
}

void CloudLoad::ApplyAchievements(const Json& reply) {
    ForEachMember("LoadPlayerAchievements", reply, [](const std::string& key, const Json& value) {
        // Apart from this key, every key is taken as the name of an achievement. The values carry
        // nothing, which matches SavePlayerAchievements, where each name is sent with 0.
        if (key == "isFaulted") {
            Log::Warning("FunctionsManager: LoadPlayerAchievements: call is faulted (value={})", JsonText(value));
            return true;
        }
        DataBase::achievementsData.AddAchievementAsString(key);
        return true;
    });
}

void CloudLoad::ApplyMainData(const Json& reply, const std::string& displayName) {
    // Set only once a name has been read, so a null playerName counts as no name.
    bool named = false;
    ForEachMember("LoadPlayerMainData", reply, [&](const std::string& key, const Json& value) {
        if (key == "playerName") {
            // The name is bounded before it is stored, so that listeners of the field never see
            // the raw text from the cloud.
            DataBase::playerMainData.playerName.SetValue(PlayerMainData::BoundedName(FromJson<std::string>(value)));
            named = true;
        } else if (key == "avatarIndex") {
            Restore(DataBase::playerMainData.avatarIndex, value);
        } else if (key == "experience") {
            DataBase::playerLevelData.ResetExperience(FromJson<int>(value));
        } else if (key == "dollars") {
            Restore(DataBase::moneyData.dollars, value);
        } else if (key == "gold") {
            Restore(DataBase::moneyData.gold, value);
        } else {
            return false;
        }
        return true;
    });
    // With neither a cloud name nor a display name, the name on this device stays.
    if (named || displayName.empty()) return;
    DataBase::playerMainData.SetAndSavePlayerName(displayName);
    Log::Debug(
        "FunctionsManager: LoadPlayerMainData: this player don't have playerName on Nimbra. Set playerName ({}) from "
        "Authentication",
        displayName);
}

void CloudLoad::ApplyStatistics(const Json& reply) {
    ForEachMember("LoadPlayerStatistics", reply, [](const std::string& key, const Json& value) {
        StatisticsData& statistics = DataBase::statsData;
        // Empty for keys that name no kind of score, such as countOfRaces, which the later
        // branches pick up.
        const auto kind = EnumFromName<TypeOfScore>(key);
        if (key == "isFaulted") {
            Log::Warning("FunctionsManager: LoadPlayerStatistics: call is faulted (value={})", JsonText(value));
        } else if (kind && kind != TypeOfScore::result) {
            Restore(statistics.score.at(*kind), value);
        } else if (key == "resultInRaces") {
            Restore(statistics.score.at(TypeOfScore::result), value);
        } else if (key == "countOfRaces") {
            Restore(statistics.countOfRaces, value);
        } else if (key == "maxDriftScore") {
            Restore(statistics.maxDriftScore, value);
        } else {
            return false;
        }
        return true;
    });
}

void CloudLoad::ApplyVehicles(VehicleDataPool& pool, const Json& reply) {
    if (!reply.is_array()) return Log::Warning("FunctionsManager: LoadAllVehicles: can't read data as List<object>");
    Log::Debug("FunctionsManager: LoadAllVehicles: it is List<object>");
    for (const Json& item : reply) {
        // An unusable entry is logged and skipped, and the cars after it still load. An entry that
        // passes but whose document can't be read throws from the conversion and ends the loop,
        // with the cars before it already saved.
        if (const std::string problem = ProblemOf(item); !problem.empty()) {
            Log::Error("FunctionsManager: LoadAllVehicles: {}", problem);
        } else {
            Log::Debug("FunctionsManager: LoadAllVehicles: vehicleName={} json={}",
                       item["vehicleName"].get<std::string>(), item["json"].get<std::string>());
            ConvertJsonToPlayerVehicleInfo(pool, FromJson<VehicleName>(item["vehicleName"]),
                                           item["json"].get<std::string>());
        }
    }
}

void CloudLoad::ConvertJsonToPlayerVehicleInfo(VehicleDataPool& pool, VehicleName vehicleName, std::string_view text) {
    PlayerVehicleInfoV2 document;
    try {
        // The whole document is read before a store is touched, so a bad text changes neither the
        // purchases nor the car.
        document = FromJson<PlayerVehicleInfoV2>(ParseJson(text));
    } catch (const std::exception& failure) {
        // The caller, whose restore ends here, reports it as the error.
        Log::Warning("FunctionsManager: ConvertJsonToPlayerVehicleInfo: exception: {}", failure.what());
        throw;
    }
    Log::Debug(
        "FunctionsManager: ConvertJsonToPlayerVehicleInfo: playerVehicleInfoV2: boughtDetails.Count={} "
        "bodyColor={} bodyMaterialTypeIndex={}",
        document.boughtDetails.size(), JsonText(ToJson(document.bodyColor)), document.bodyMaterialTypeIndex);
    // The purchases are copied and not moved out, because Refit reads them from the same document
    // further down.
    DataBase::playerMainData.AddVehicleInfo(vehicleName,
                                            {vehicleName, document.boughtUpgrades, document.boughtDetails});

    VehicleData& car = pool.Data.at(vehicleName);
    // The document has one list of stickers, which replaces that of the first slot, the same slot
    // that SavePlayerVehicleCustomizeByName sends. A car without slots gets one first, since
    // front() needs an element. Other slots keep their stickers.
    if (car.stickerSlots.empty()) car.stickerSlots.emplace_back();
    car.stickerSlots.front().stickers = std::move(document.stickers);
    // Comes after the move, so that it works on the stickers from the cloud.
    car.BoundTexts();
    car.currentColor = document.bodyColor;
    car.currentWheelsColor = document.rimsColor;
    // A number that belongs to no PaintType falls back to GLOSS and does not fail the restore.
    car.SetPaintType(EnumFromNumber<PaintType>(document.bodyMaterialTypeIndex).value_or(PaintType::GLOSS));
    Refit(car, document);
    // Saved last, so that the stored car has the stickers, the paint and the refitted parts
    // together.
    pool.Save(vehicleName);
}

}  // namespace oncoming
