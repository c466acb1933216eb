// Moves the player's rating with the result of an online race. There is one in each race scene, for one match.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "game/core/game_mode.h"
#include "game/core/player/statistics_data.h"

namespace oncoming {

/// Player 1's change for a result from 0, a loss, to 1, a win. Unless the result was expected exactly, it is not 0.
[[nodiscard]] int CalculateRatingChange(int ratingP1, int ratingP2, float matchResultForP1);

class RatingSystem : public Component {
public:
    static inline PerRun<Ref<RatingSystem>> instance;
    /// The most that one match can move a rating.
    static constexpr float K = 10;
    /// What an opponent counts with whose rating cannot be read.
    static constexpr int startRating = StatisticsData::kStartRating;

    /// Does nothing unless a match is running.
    void EndMatch(MatchResult matchResult);
    void Player1Leaving() { EndMatch(MatchResult::lose); }
    /// Ends the match with no change, for a race that never began.
    void CancelMatch();
    void RatingValueLoaded(int value) { entryP1_.value = value; }

private:
    void Awake() override;
    void OnDestroy() override { Player1Leaving(); }
    void OnApplicationQuit() override { Player1Leaving(); }
    Task<> StartMatch();
    void ReckonAgainst(int opponentRating);

    enum class Match { NotStarted, Running, Ended };

    Match match_ = Match::NotStarted;
    RatingEntry entryP1_;
    int ratingChangeDefeat_ = 0;
    int ratingChangeWin_ = 0;
};

}  // namespace oncoming
