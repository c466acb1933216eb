// The game's access to the cloud database, which knows the player by this installation and not by an account.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "game/core/player/statistics_data.h"
#include "services/backend/client/backend.h"

namespace oncoming {

/// Until `Initialize`, reads give nothing and writes do nothing. Failures are logged, and never tried again.
class CloudManager : public Component {
public:
    static constexpr char pathToExistingRatingValues[] = "existingRatingValues/";

    static inline PerRun<Ref<CloudManager>> instance;
    /// The backend can be used, though its server may be down.
    static inline PerRun<bool> cloudLoaded{false};
    /// A path and a JSON text, for `SaveData`.
    static inline PerRun<Event<const std::string&, const std::string&>> SaveDataEvent;
    /// For whoever would wait for `Initialize`. Nothing raises it.
    static inline PerRun<Event<>> eventInitialized;

    /// Active while there is no connection.
    Ref<Object> panelNoInternet;
    /// Filled by `DownloadDataRoutine` and `DownloadDataAsync`.
    std::string downloadingJson;

    void Initialize();
    [[nodiscard]] bool IsInitialized() const { return !userId_.empty(); }
    /// This installation's public id.
    [[nodiscard]] const std::string& UserId() const { return userId_; }
    /// Of a node of this installation's own.
    [[nodiscard]] std::string UserPath(std::string_view child) const {
        return fmt::format("users/{}/{}", userId_, child);
    }

    Task<> CheckInternetConnection();
    void HandleInternetConnection(bool connected);

    /// Sets the members of `children` below the node, and leaves its other children.
    void UpdateData(const std::string& path, Json children);
    void SaveData(const std::string& path, const std::string& json);
    void SaveDataInUser(const std::string& path, const std::string& json) { SaveData(UserPath(path), json); }
    Task<> DeleteDataByPath(std::string path);
    /// See `DatabaseClient::Transact`. Gives the node's new value, or nothing after a failure.
    Task<std::optional<Json>> Transact(std::string path, std::function<Json(Json)> change);

    /// Null for a missing node; nothing after a failure.
    Task<std::optional<Json>> DownloadDataSnapshotSync(std::string path);
    /// The node's JSON text, or with `rawJson` false the text that it holds. Nothing for a missing node.
    Task<std::optional<std::string>> DownloadDataSync(std::string pathPart1, bool useUserName, std::string pathPart2,
                                                      bool rawJson);
    Routine DownloadDataRoutine(std::string path);
    Task<> DownloadDataAsync(std::string nodeName);

    /// Nothing for a node that is missing, cannot be read, or is no `T`.
    template <class T>
    Task<std::optional<T>> Download(std::string path) {
        const std::optional<Json> node = co_await DownloadDataSnapshotSync(path);
        try {
            co_return FromJson<std::optional<T>>(node.value_or(Json()));
        } catch (const JsonError& error) {
            Log::Warning("The cloud's node {} is unusable: {}", path, error.what());
            co_return std::nullopt;
        }
    }

    /// Of any player. An id that is not a single key reads nothing.
    Task<std::optional<int>> GetRatingValue(RatingEntry ratingEntry);
    Task<std::optional<int>> GetRatingValueOfThisPlayer() { return GetRatingValue({userId_}); }
    Task<std::optional<RatingEntry>> GetRatingEntryOfThisPlayer() { return Download<RatingEntry>("rating/" + userId_); }
    void UpdateRatingEntry(const RatingEntry& ratingEntry) {
        UpdateData("rating/" + userId_, ratingEntry.ConvertToDictionary());
    }
    /// The game has no leaderboard to download, so this gives no list.
    Task<std::optional<std::vector<RatingEntry>>> DownloadRatingEntries() { co_return std::nullopt; }

    /// How many players have each rating. No count goes below 0.
    Task<std::optional<std::map<int, std::int64_t>>> GetExistingRatingValues();
    void ChangeExestingRatingValues(int rating, int summand);
    /// Moves `change` players from one rating to another in one step.
    void ChangeExestingRatingValues1(int oldRating, int newRating, int change);

private:
    void Awake() override;
    void Start() override { InitializeCloud(); }
    Routine InitializeCloud();
    Task<> Watch(Task<> write);

    std::string userId_;
};

/// A flat object as a list of objects with the members "Key" and "Value".
[[nodiscard]] std::string ConvertCloudJson(std::string_view flatObject);
/// Each member is a whole number, the text of one, or null for 0. Throws `JsonError` for anything else.
[[nodiscard]] OrderedMap<std::string, std::int64_t> ConvertToDictionaryOfInt(const Json& map);

}  // namespace oncoming
