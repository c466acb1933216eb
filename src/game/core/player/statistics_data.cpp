/*
 * Loads the player's totals from the device, the cloud or both, as `DataBase::verification`
 * chooses, and sends changes back. The device is read first, so what the cloud returns replaces
 * it. Race scores go to the device through Save in every mode, but SaveRating and
 * SaveMaxDriftScore write there only in device mode. Save does nothing until LoadAll has finished.
 */
#include "game/core/player/statistics_data.h"

#include "engine/base/log.h"
#include "game/core/player/data_base.h"

namespace oncoming {
namespace {

using enum DataBase::VerificationOption;

// Changing a key makes the value already stored under it unreachable.
constexpr char es_countOfRaces[] = "playerCountOfRaces";
constexpr char es_rating[] = "playerRating";
constexpr char es_maxDriftScore[] = "playerMaxDriftScore";

// The collisions total, for example, lies under "playerRaceScore_collisions".
std::string SaveKey(TypeOfScore kind) { return "playerRaceScore_" + NameOf(kind); }

}  // namespace

// Walks down from the highest rating. With 1 player at 1500, 2 at 1200 and 3 at 1000, a rating of
// 1000 gives 1 + 1 + 2 = 4, and an unlisted 1100 gives 7. Players with equal ratings share a
// place, and an empty map gives 1.
int PlaceInRating(const std::map<int, std::int64_t>& playersAtRating, int rating) {
    std::int64_t place = 1;
    for (auto entry = playersAtRating.rbegin(); entry != playersAtRating.rend() && entry->first != rating; ++entry) {
        place = SaturatingAdd(place, entry->second);
    }
    return Truncate(static_cast<double>(place));
}

StatisticsData::StatisticsData() {
    // Creates an entry for each kind, which the loading loops walk through and SaveGamescore looks
    // up.
    for (const TypeOfScore kind : EnumValues<TypeOfScore>()) score[kind];
}

Task<> StatisticsData::LoadAll() {
    if (DataBase::verification == deviceStore || DataBase::verification == cloudDocsAndDeviceStore) LoadFromDevice();
    if (const Ref<PlayerMirror> mirror = DataBase::Mirror()) {
        co_await LoadFromCloud(mirror);
    } else if (DataBase::verification == cloudDatabase) {
        Log::Error("LoadGamescore: can't find NimbraManager");
    }
    // Set last, because other code can run during the waits above and must not save half-loaded
    // values.
    loaded_ = true;
}

// A missing total leaves its field alone, while the other three fall back to a default. A stored
// rating of -20 becomes 1, and a missing one 1000.
void StatisticsData::LoadFromDevice() {
    for (auto& [kind, total] : score) LoadIfStored(SaveKey(kind), total);
    countOfRaces.SetValue(Saves().TryLoadWhole(es_countOfRaces, 0, INT32_MAX).value_or(0));
    rating.SetValue(Saves().TryLoadWhole(es_rating, kLowestRating, INT32_MAX).value_or(kStartRating));
    maxDriftScore.SetValue(Saves().TryLoadWhole(es_maxDriftScore, 0, INT32_MAX).value_or(0));
}

Task<> StatisticsData::LoadFromCloud(Ref<PlayerMirror> mirror) {
    RaceScore totals = co_await mirror->GetGlobalScore();
    for (auto& [kind, total] : score) total.SetValue(totals[kind]);
    countOfRaces.SetValue(co_await mirror->GetCountOfRaces());
    co_await LoadRating(mirror);
    // Must follow LoadRating, since the place is worked out from the rating field.
    co_await LoadPlaceInRating();
    if (const auto best = co_await mirror->GetMaxDriftScore()) maxDriftScore.SetValue(*best);
}

Task<> StatisticsData::LoadPlaceInRating() {
    if (!PlayerMirror::instance) co_return;
    if (const auto counts = co_await PlayerMirror::instance->GetExistingRatingValues()) {
        placeInRating.SetValue(PlaceInRating(*counts, rating.Value()));
    }
}

// An entry of 1000 with -25 pending becomes 975, and the counts lose one player at 1000 and gain
// one at 975. An entry of 10 with -25 stops at 1.
Task<> StatisticsData::LoadRating(Ref<PlayerMirror> mirror) {
    std::optional<RatingEntry> entry = co_await mirror->GetRatingEntryOfThisPlayer();
    if (entry && entry->additionalValue != 0) {
        // The last match was abandoned, and counts as lost.
        const int before = entry->value;
        // The exchange also zeroes the pending loss, so the entry sent back does not charge it
        // again at the next load.
        entry->value = std::max(SaturatingAdd(before, std::exchange(entry->additionalValue, 0)), 1);
        mirror->UpdateRatingEntry(*entry);
        mirror->ChangeExestingRatingValues(before, -1);
        mirror->ChangeExestingRatingValues(entry->value, 1);
    }
    rating.SetValue(entry ? entry->value : kStartRating);
}

void StatisticsData::SaveGamescore(const RaceScore& additionalScore) {
    UpdateCountOfRaces();
    for (const auto& [kind, points] : additionalScore) {
        ReactiveField<std::int64_t>& total = score.at(kind);
        total.SetValue(SaturatingAdd(total.Value(), points));
    }
    SaveTotals();
    // The cloud gets only this race's points, whereas the device gets the new totals.
    if (const auto mirror = DataBase::Mirror()) mirror->AddDataGamescore(additionalScore);
}

void StatisticsData::UpdateCountOfRaces() {
    countOfRaces.SetValue(SaturatingAdd(countOfRaces.Value(), 1));
    Save(es_countOfRaces, countOfRaces);
}

void StatisticsData::SaveRating(const RatingEntry& ratingEntry) {
    rating.SetValue(ratingEntry.value);
    if (DataBase::verification == deviceStore) Save(es_rating, rating);
    if (const auto mirror = DataBase::Mirror()) mirror->UpdateRatingEntry(ratingEntry);
}

void StatisticsData::SaveMaxDriftScore() const {
    if (DataBase::verification == deviceStore) Save(es_maxDriftScore, maxDriftScore);
    if (const auto mirror = DataBase::Mirror()) mirror->UpdateMaxDriftScore(maxDriftScore.Value());
}

void StatisticsData::SaveTotals() const {
    for (const auto& [kind, total] : score) {
        Save(SaveKey(kind), total);
        Log::Debug("StatisticsData: SaveGamescore: path={} value={}", SaveKey(kind), total.Value());
    }
}

void StatisticsData::SaveAll() const {
    SaveTotals();
    Save(es_countOfRaces, countOfRaces);
    Save(es_rating, rating);
    Save(es_maxDriftScore, maxDriftScore);
}

// The fields are reset through SetValue, so listeners hear of it. The kinds stay in `score`, and
// what is stored is not touched.
void StatisticsData::Clear() {
    for (auto& [kind, total] : score) total.Clear();
    for (auto* field : {&countOfRaces, &rating, &placeInRating, &maxDriftScore}) field->Clear();
}

}  // namespace oncoming
