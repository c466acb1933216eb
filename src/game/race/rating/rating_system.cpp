#include "game/race/rating/rating_system.h"

#include "game/cloud/database/cloud_manager.h"
#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/core/player/data_base.h"
#include "game/core/single_instance.h"
#include "game/race/legacy/gamescore_finish.h"
#include "game/race/scoring/gamescore.h"
#include "game/race/setup/initialize_level.h"

namespace oncoming {
namespace {

/// A lead of so many points makes a win ten times as likely as a loss.
constexpr float kTenfoldLead = 400;
constexpr int kNotSet = -1;

}  // namespace

int CalculateRatingChange(int ratingP1, int ratingP2, float matchResultForP1) {
    if (ratingP1 == kNotSet || ratingP2 == kNotSet) {
        Log::Error("Rating for player {} is not set! Can't calculate new rating", ratingP1 == kNotSet ? 1 : 2);
        return 0;
    }
    if (matchResultForP1 < 0 || matchResultForP1 > 1) {
        Log::Error("Invalid match result: {}", matchResultForP1);
        return 0;
    }
    const auto lead = static_cast<float>(std::int64_t{ratingP2} - ratingP1);
    const float expected = 1 / (1 + std::pow(10.0f, lead / kTenfoldLead));
    const float change = (matchResultForP1 - expected) * RatingSystem::K;
    return RoundToInt(change != 0 && std::abs(change) < 1 ? std::copysign(1.0f, change) : change);
}

void RatingSystem::Awake() {
    if (!ClaimInstance(*this)) return;
    GlobalEventsManager::endPlayerLoadData.AddListener(this, &RatingSystem::StartMatch);
    Gamescore::raceFinished.AddListener(this, &RatingSystem::EndMatch);
    InitializeLevel::raceAbandoned.AddListener(this, &RatingSystem::CancelMatch);
}

Task<> RatingSystem::StartMatch() {
    if (!CloudManager::instance || match_ != Match::NotStarted) co_return;
    match_ = Match::Running;
    entryP1_ = {.userId = CloudManager::instance->UserId(),
                .nickname = DataBase::playerMainData.playerName.Value(),
                .value = DataBase::statsData.rating.Value(),
                .avatarId = DataBase::playerMainData.avatarIndex.Value()};
    // The match may end before the opponent's rating has been read.
    ReckonAgainst(startRating);
    const auto rating = co_await CloudManager::instance->GetRatingValue({GameManager::instance->secondPlayer.userId});
    if (match_ == Match::Running && rating > 0) ReckonAgainst(*rating);
}

/// The loss is recorded in advance, so that a match which is abandoned can be charged later.
void RatingSystem::ReckonAgainst(int opponentRating) {
    ratingChangeDefeat_ = CalculateRatingChange(entryP1_.value, opponentRating, 0);
    ratingChangeWin_ = CalculateRatingChange(entryP1_.value, opponentRating, 1);
    entryP1_.additionalValue = ratingChangeDefeat_;
    DataBase::statsData.SaveRating(entryP1_);
}

void RatingSystem::EndMatch(MatchResult matchResult) {
    if (match_ != Match::Running) return;
    if (matchResult != MatchResult::win && matchResult != MatchResult::lose) {
        return Log::Error("RatingSystem: EndMatch(): unexpected match result = {}", matchResult);
    }
    // Before the notice, whose listeners might end the match again.
    match_ = Match::Ended;
    const int oldRating = entryP1_.value;
    const bool won = matchResult == MatchResult::win;
    const int change = won ? ratingChangeWin_ : ratingChangeDefeat_;
    // A win never lowers the rating, and a loss never raises it nor takes it below 1.
    const int newRating = won ? std::max(SaturatingAdd(oldRating, change), oldRating)
                              : std::clamp(SaturatingAdd(oldRating, change), 1, std::max(oldRating, 1));
    GamescoreFinish::setRatingChangeEvent.Invoke(change);
    entryP1_.value = newRating;
    entryP1_.additionalValue = 0;
    DataBase::statsData.SaveRating(entryP1_);

    if (!CloudManager::instance) return;
    CloudManager::instance->ChangeExestingRatingValues(oldRating, -1);
    CloudManager::instance->ChangeExestingRatingValues(newRating, 1);
}

void RatingSystem::CancelMatch() {
    if (std::exchange(match_, Match::Ended) != Match::Running) return;
    entryP1_.additionalValue = 0;
    DataBase::statsData.SaveRating(entryP1_);
}

}  // namespace oncoming
