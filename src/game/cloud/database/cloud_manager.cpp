#include "game/cloud/database/cloud_manager.h"

#include "game/core/game_analytics.h"
#include "game/core/single_instance.h"
#include "services/backend/client/analytics.h"
#include "services/backend/protocol/node_path.h"

namespace oncoming {
namespace {

DatabaseClient& Database() { return Backend::Default().Database(); }

/// Only a backend that is closing, as the game ends, cancels what it was asked.
constexpr char kCancelled[] = "Task was canceled.";

/// A count that nobody has raised yet stays absent.
Json ChangedCount(const Json& count, int summand) {
    if (count.is_null() && summand <= 0) {
        Log::Warning("Nimbramanager: ChangeExestingRatingValues(): failed parse countOfPlayers and summand={}",
                     summand);
        return count;
    }
    return std::max(SaturatingAdd(FromJson<std::optional<int>>(count).value_or(0), summand), 0);
}

}  // namespace

void CloudManager::Awake() {
    if (ClaimInstance(*this)) GetObject().MakePersistent();
}

Routine CloudManager::InitializeCloud() {
    co_await EndOfFrame();
    const DependencyStatus status = Backend::CheckDependencies();
    Analytics::SetCollectionEnabled(true);
    if (status != DependencyStatus::Available) {
        Log::Error("Could not resolve all Nimbra dependencies: {}", status);
        co_return;
    }
    Log::Debug("Nimbra INITIALIZE done");
    cloudLoaded = true;
    Analytics::SetUncaughtErrorsFatal(true);
    if (GameAnalytics::instance) GameAnalytics::instance->send = Analytics::LogEvent;
}

void CloudManager::Initialize() {
    if (IsInitialized()) return;
    if (!Backend::Exists()) return Log::Error("NimbraManager: can't get database reference");
    userId_ = Database().DeviceId();
    Log::Debug("NimbraManager: Initialize: userId = {}", userId_);
    SaveDataEvent.AddListener(this, &CloudManager::SaveData);
    CheckInternetConnection();
}

Task<> CloudManager::CheckInternetConnection() {
    if (!IsInitialized()) co_return;
    // A read that fails reads as no connection.
    const std::optional<bool> connected = co_await Download<bool>(std::string(DatabaseClient::kConnectedPath));
    HandleInternetConnection(connected.value_or(false));
}

void CloudManager::HandleInternetConnection(bool connected) {
    Log::Debug("NimbraManager: CheckInternetConnection: .info/connected = {}", connected ? "True" : "False");
    if (panelNoInternet) panelNoInternet->SetActive(!connected);
}

void CloudManager::UpdateData(const std::string& path, Json children) {
    if (IsInitialized()) Watch(Database().Update(path, std::move(children)));
}

void CloudManager::SaveData(const std::string& path, const std::string& json) {
    if (IsInitialized()) Watch(Database().Set(path, ParseJson(json)));
}

Task<> CloudManager::DeleteDataByPath(std::string path) {
    if (!IsInitialized()) co_return;
    try {
        co_await Database().Remove(std::move(path));
        Log::Debug("NimbraManager: DeleteSomeoneElseData: Data deleted successfully.");
    } catch (const BackendError& error) {
        Log::Error("NimbraManager: DeleteSomeoneElseData: Error deleting data: {}", error.what());
    }
}

Task<> CloudManager::Watch(Task<> write) {
    CheckInternetConnection();
    try {
        co_await write;
    } catch (const TaskCancelled&) {
        Log::Warning(kCancelled);
    } catch (const BackendError& error) {
        Log::Error("Failed to set raw JSON value: {}", error.what());
    }
}

Task<std::optional<Json>> CloudManager::Transact(std::string path, std::function<Json(Json)> change) {
    if (!IsInitialized()) co_return std::nullopt;
    CheckInternetConnection();
    try {
        co_return std::make_optional(co_await Database().Transact(path, std::move(change)));
    } catch (const TaskCancelled&) {
        Log::Warning(kCancelled);
        co_return std::nullopt;
    } catch (const std::exception& error) {
        Log::Error("Failed to change {}: {}", path, error.what());
        co_return std::nullopt;
    }
}

Task<std::optional<Json>> CloudManager::DownloadDataSnapshotSync(std::string path) {
    if (!IsInitialized()) co_return std::nullopt;
    try {
        co_return std::make_optional(co_await Database().Read(std::move(path)));
    } catch (const TaskCancelled&) {
        Log::Warning(kCancelled);
        co_return std::nullopt;
    } catch (const BackendError& error) {
        Log::Error("Failed to retrieve data: {}", error.what());
        co_return std::nullopt;
    }
}

Task<std::optional<std::string>> CloudManager::DownloadDataSync(std::string pathPart1, bool useUserName,
                                                                std::string pathPart2, bool rawJson) {
    const std::string path = pathPart1 + (useUserName ? userId_ + "/" : "") + pathPart2;
    if (!rawJson) co_return co_await Download<std::string>(path);
    const std::optional<Json> node = co_await DownloadDataSnapshotSync(path);
    co_return node && !node->is_null() ? std::optional(JsonText(*node)) : std::nullopt;
}

Routine CloudManager::DownloadDataRoutine(std::string path) {
    downloadingJson = (co_await DownloadDataSync("users/", true, std::move(path), true)).value_or("");
}

Task<> CloudManager::DownloadDataAsync(std::string nodeName) {
    downloadingJson = (co_await DownloadDataSync("Users/", true, std::move(nodeName), true)).value_or("");
}

Task<std::optional<int>> CloudManager::GetRatingValue(RatingEntry ratingEntry) {
    if (!IsNodeKey(ratingEntry.userId)) co_return std::nullopt;
    co_return co_await Download<int>("rating/" + ratingEntry.userId + "/value");
}

Task<std::optional<std::map<int, std::int64_t>>> CloudManager::GetExistingRatingValues() {
    return Download<std::map<int, std::int64_t>>(pathToExistingRatingValues);
}

void CloudManager::ChangeExestingRatingValues(int rating, int summand) {
    Transact(pathToExistingRatingValues + std::to_string(rating),
             [summand](const Json& count) { return ChangedCount(count, summand); });
}

void CloudManager::ChangeExestingRatingValues1(int oldRating, int newRating, int change) {
    Transact(pathToExistingRatingValues, [=](Json counts) {
        // Anything else than the counts is left as it is.
        if (!counts.is_null() && !counts.is_object()) {
            Log::Error("NimbraManager: ChangeExestingRatingValues(): dict is null");
            return counts;
        }
        for (const auto [rating, summand] : {std::pair(oldRating, -change), std::pair(newRating, change)}) {
            Json& count = counts[std::to_string(rating)];
            count = ChangedCount(count, summand);
        }
        return counts;
    });
}

std::string ConvertCloudJson(std::string_view flatObject) {
    const Json object = ParseJson(flatObject);
    Json pairs = Json::array();
    for (const auto& [key, value] : object.items()) pairs.push_back({{"Key", key}, {"Value", value}});
    return JsonText(pairs);
}

OrderedMap<std::string, std::int64_t> ConvertToDictionaryOfInt(const Json& map) {
    OrderedMap<std::string, std::int64_t> numbers;
    for (const auto& [key, value] : map.items()) {
        const Json number = value.is_string() ? ParseJson(value.get<std::string>()) : value;
        numbers[key] = FromJson<std::optional<std::int64_t>>(number).value_or(0);
    }
    return numbers;
}

}  // namespace oncoming
