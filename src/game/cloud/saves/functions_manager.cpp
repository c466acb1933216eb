/*
 * Sends the player's stores to the cloud as JSON texts and restores them from it. The save steps,
 * apart from SavePlayerMoney, build a text and pass it to SendIfChanged, which skips a text whose
 * hash is already noted for that payload. Awake ties the saving to the loading of the stores and
 * to the buying of a car. LoadAllData keeps restoresRunning_ above zero while CloudLoad writes, so
 * that half-restored stores are not sent back.
 */
#include "game/cloud/saves/functions_manager.h"

#include "game/cloud/saves/cloud_load.h"
#include "game/core/global_events_manager.h"
#include "game/core/player/data_base.h"
#include "game/core/single_instance.h"
#include "services/backend/client/backend.h"

namespace oncoming {
namespace {

constexpr bool kIndented = true;

std::optional<Account> SignedInAccount() {
    // Asks whether the backend exists before using it, so a game without one is treated as having
    // nobody signed in.
    return Backend::Exists() ? Backend::Default().Accounts().Current() : std::nullopt;
}

}  // namespace

void FunctionsManager::Awake() {
    // A component that does not get the claim stops before it subscribes; otherwise two managers
    // would send the same saves.
    if (!ClaimInstance(*this)) return;
    GetObject().MakePersistent();
    DataBase::WhenLoaded(this, [this] { SaveAllData(); });
    DataBase::playerMainData.carBought.AddListener(this, &FunctionsManager::SavePlayerVehicleUpgradesAndDetailsByName);
}

void FunctionsManager::SaveAllData() {
    Log::Debug("FunctionsManager: SaveAllData: begin");
    // The exchange gives the old value: false on the first call, which subscribes and returns, and
    // true on each later one, which goes on to save.
    if (!std::exchange(listenerAdded_, true)) {
        return GlobalEventsManager::onMainMenuLoad.AddListener(this, &FunctionsManager::SaveAllData);
    }
    if (!SignedInAccount()) return Log::Debug("FunctionsManager: SaveAllData: player NOT authorized, quit");

    Log::Debug("FunctionsManager: SaveAllData: player authorized, i'm gonna save his data");
    // The tasks are not awaited, so no step waits for the reply to another.
    SavePlayerAchievements();
    SavePlayerMainData();
    SavePlayerStatistics();
    for (const auto& [car, record] : DataBase::playerMainData.vehiclesInfo.Value()) {
        SavePlayerVehicleUpgradesAndDetailsByName(record);
        SavePlayerVehicleCustomizeByName(car);
    }
}

Task<> FunctionsManager::SavePlayerAchievements() {
    // Starts as an object, so that a player without achievements sends {} and not null.
    Json received = Json::object();
    for (const AchievementId id : DataBase::achievementsData.receivedAchs.Value()) received[NameOf(id)] = 0;
    std::string text = JsonText(received, kIndented);
    Log::Debug("SavePlayerAchievements: json={}", text);
    co_await SendIfChanged("achievements", std::move(text), FunctionsApi::CallSavePlayerAchievements,
                           "SavePlayerAchievements: going to call function");
}

Task<> FunctionsManager::SavePlayerMainData() {
    const Json main{{"playerName", DataBase::playerMainData.playerName.Value()},
                    {"avatarIndex", DataBase::playerMainData.avatarIndex.Value()},
                    {"experience", DataBase::playerLevelData.experience.Value()},
                    {"dollars", DataBase::moneyData.dollars.Value()},
                    {"gold", DataBase::moneyData.gold.Value()}};
    co_await SendIfChanged("main data", JsonText(main), FunctionsApi::CallSavePlayerMainData, "");
}

Task<> FunctionsManager::SavePlayerStatistics() {
    Json statistics;
    for (const auto& [kind, total] : DataBase::statsData.score) statistics[NameOf(kind)] = total.Value();
    statistics["countOfRaces"] = DataBase::statsData.countOfRaces.Value();
    statistics["maxDriftScore"] = DataBase::statsData.maxDriftScore.Value();
    co_await SendIfChanged("statistics", JsonText(statistics, kIndented), FunctionsApi::CallSavePlayerStatistics,
                           "SavePlayerStatistics: going to call function");
}

Task<> FunctionsManager::SavePlayerVehicleUpgradesAndDetailsByName(PlayerVehicleInfo vehicleInfo) {
    const std::string car = NameOf(vehicleInfo.vehicleName);
    // The car's name is part of the payload name, so each car has its own hash. Purchases and
    // looks are separate payloads too: a new colour sends the looks again but not the purchases.
    co_await SendIfChanged("purchases for " + car, JsonText(ToJson(vehicleInfo), kIndented),
                           FunctionsApi::CallSavePlayerVehicleByName,
                           "SavePlayerVehicleUpgradesAndDetailsByName: going to call function for " + car);
}

Task<> FunctionsManager::SavePlayerVehicleCustomizeByName(VehicleName vehicleName) {
    const VehicleData& car = vehicleDataPool->Data.at(vehicleName);
    const VehicleCustomizationData looks{vehicleName, car.stickerSlots.at(0).stickers, car.currentColor,
                                         car.currentWheelsColor, car.bodyMaterialTypeIndex};
    const std::string name = NameOf(vehicleName);
    co_await SendIfChanged("looks of " + name, JsonText(ToJson(looks), kIndented),
                           FunctionsApi::CallSavePlayerVehicleCustomizeByName,
                           "SavePlayerVehicleCustomizeByName: going to call function for " + name);
}

void FunctionsManager::SavePlayerMoney() const {
    if (restoresRunning_ > 0) return;
    // Bypasses SendIfChanged, so no hash is compared or noted and equal sums are sent again.
    FunctionsApi::CallSavePlayerMoney(DataBase::moneyData.dollars.Value(), DataBase::moneyData.gold.Value());
}

Task<> FunctionsManager::SendIfChanged(std::string payloadName, std::string text, SaveCall call,
                                       std::string announcement) {
    const std::optional<Account> account = SignedInAccount();
    if (!account || restoresRunning_ > 0) co_return;
    // The exchange notes the present account and gives the former one. If another player signs in,
    // the hashes are dropped, and the new account is sent even texts equal to those the former one
    // got.
    if (std::exchange(sentTo_, account->userId) != account->userId) sentHashes_.clear();

    const std::size_t hash = std::hash<std::string>()(text);
    if (const auto sent = sentHashes_.find(payloadName); sent != sentHashes_.end() && sent->second == hash) co_return;
    if (!announcement.empty()) Log::Debug("{} (hashValue={})", announcement, hash);
    // Noted before the await, so that a second save of the same text is skipped while the first is
    // still under way. A failure erases it below, and the next save tries again.
    sentHashes_[payloadName] = hash;

    std::string problem;
    try {
        const FunctionsApi::Response response = co_await call(text);
        if (!response.isFaulted) co_return;
        // The error is there whenever isFaulted is set, because these responses become faulted
        // only through MakeFaulted, which fills in both.
        problem = response.error->readableMessage;
    } catch (const JsonError& error) {
        problem = error.what();
    }
    Log::Warning("The cloud save of the {} has failed: {}", payloadName, problem);
    sentHashes_.erase(payloadName);
}

Task<> FunctionsManager::LoadAllData() {
    // A count and not a flag, so that if two restores overlap, saving stays blocked until both
    // have ended.
    ++restoresRunning_;
    // After the restore the next save sends every payload anew.
    sentHashes_.clear();
    try {
        co_await CloudLoad::LoadPlayerAchievements();
        co_await CloudLoad::LoadPlayerMainData(SignedInAccount().value_or(Account()).displayName);
        co_await CloudLoad::LoadPlayerStatistics();
        co_await CloudLoad::LoadAllVehicles(vehicleDataPool);
    } catch (...) {
        // Lowered on failure as well, or this manager would never save again.
        --restoresRunning_;
        throw;
    }
    --restoresRunning_;
    // Reached only when all four steps have succeeded. The cars are not saved here, since each was
    // saved as it was converted. The event comes last, after the stores have been saved.
    DataBase::playerMainData.SaveAll();
    DataBase::statsData.SaveAll();
    DataBase::moneyData.SaveAll();
    DataBase::playerLevelData.SaveAll();
    eventDataRestored.Invoke();
}

}  // namespace oncoming
