// The player's race totals, rating and best drift.
#pragma once

#include "engine/base/ordered_map.h"
#include "game/core/player/player_store.h"

namespace oncoming {

class PlayerMirror;

/// `collisions` holds the points lost, so it is negative; `result` is a race's total.
BOOST_DEFINE_ENUM_CLASS(TypeOfScore, ridingOnOncomingLane, ridingNextToAnotherCar, collisions, time, cameraFirstPerson,
                        result)

using RaceScore = OrderedMap<TypeOfScore, std::int64_t>;

struct RatingEntry {
    std::string userId;
    std::string nickname;
    int value = 0;
    int additionalValue = 0;  ///< What a running match takes if it is abandoned; else 0.
    int avatarId = 0;

    /// Its form in the cloud database.
    [[nodiscard]] Json ConvertToDictionary() const;
};
BOOST_DESCRIBE_STRUCT(RatingEntry, (), (userId, nickname, value, additionalValue, avatarId))

inline Json RatingEntry::ConvertToDictionary() const { return ToJson(*this); }

/// 1 plus the players above, from the number of players at each rating. An unlisted rating comes after them all.
[[nodiscard]] int PlaceInRating(const std::map<int, std::int64_t>& playersAtRating, int rating);

class StatisticsData : public PlayerStore {
public:
    static constexpr int kStartRating = 1000;
    /// No loss takes a rating below it.
    static constexpr int kLowestRating = 1;

    StatisticsData();

    OrderedMap<TypeOfScore, ReactiveField<std::int64_t>> score;
    ReactiveField<int> countOfRaces;
    ReactiveField<int> rating;
    ReactiveField<int> placeInRating;  ///< Known only to the cloud database.
    ReactiveField<int> maxDriftScore;

    Task<> LoadAll();
    Task<> LoadPlaceInRating();
    /// Counts one race and adds its score to the totals.
    void SaveGamescore(const RaceScore& additionalScore);
    void UpdateCountOfRaces();
    void SaveRating(const RatingEntry& ratingEntry);
    void SaveMaxDriftScore() const;
    void SaveAll() const;
    void Clear();

private:
    void LoadFromDevice();
    Task<> LoadFromCloud(Ref<PlayerMirror> mirror);
    Task<> LoadRating(Ref<PlayerMirror> mirror);
    void SaveTotals() const;
};

}  // namespace oncoming
