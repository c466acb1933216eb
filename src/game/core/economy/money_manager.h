// Turns the end of a race into money.
#pragma once

#include "engine/base/event.h"
#include "engine/base/run.h"
#include "game/core/campaign/location_data.h"
#include "game/core/game_mode.h"
#include "game/core/player/money_data.h"

namespace oncoming {

enum class RewardTier { Best, Regular, Bad };

/// The bonus for beating `enemy` with that tier's score. A first win grows with the player's level.
[[nodiscard]] int TierDollars(const EnemyData& enemy, RewardTier tier, int playerLevel);

/// What a race pays on top of its points. A win without a campaign enemy has no bonus.
[[nodiscard]] MoneyDataStruct RaceBonus(MatchResult result, std::int64_t score, const EnemyData* enemy,
                                        int playerLevel);

struct MoneyManager {
    static constexpr int coefficientScoreToDollars = 25;

    // What the last race paid.
    static inline PerRun<std::int64_t> dollarsByScore{0};
    static inline PerRun<std::int64_t> summondDollar{0};
    static inline PerRun<std::int64_t> summondGold{0};

    static inline PerRun<Event<std::int64_t>> setDollarsByScoreChangeEvent;
    static inline PerRun<Event<std::int64_t>> setTotalDollarsChangeEvent;

    static void FinishRace(MatchResult matchResult, std::int64_t scoreResult);
};

}  // namespace oncoming
