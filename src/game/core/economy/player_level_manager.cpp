/*
 * Derives the player's level from total experience and rewards a new one with money and a pop-up.
 * The level table is built at compile time, and every lookup goes through `LevelInfo`. When the
 * first player's car finishes, `FinishRace` announces the earned experience and hands it to the
 * player's level data.
 */
#include "game/core/economy/player_level_manager.h"

#include "game/core/economy/level_panels.h"
#include "game/core/extensions.h"
#include "game/core/game_analytics.h"
#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/core/player/data_base.h"
#include "game/core/single_instance.h"

namespace oncoming {
namespace {

constexpr float kPopUpDelay = 1;

/// Level 1 is first.
constexpr auto dictLevelInfo = [] {
    std::array<PlayerLevelInfo, PlayerLevelManager::maxLevel> levels{{{0, 0, 0}, {30, 10'000, 3}}};
    // Each row builds on the one below. Level 3 needs 30 + 0 + 50 = 80 and level 4 needs 80 + 10 +
    // 50 = 140; level 3 pays 15,000 dollars and 5 gold. Experience must rise with every level,
    // because the level search stops at the first unmet row and the share divides by the gap
    // between rows.
    for (int n = 3; n <= PlayerLevelManager::maxLevel; ++n) {
        const PlayerLevelInfo& below = levels[n - 2];
        levels[n - 1] = {below.experience + 10 * (n - 3) * (n - 3) + 50, below.dollars + 5000 * (n / 5) + 5000,
                         below.gold + n / 5 + 2};
    }
    return levels;
}();

}  // namespace

const PlayerLevelInfo& PlayerLevelManager::LevelInfo(int level) {
    // Level 0 wraps round to a huge index, which `at` rejects like any other outside the table.
    return dictLevelInfo.at(static_cast<std::size_t>(level) - 1);
}

void PlayerLevelManager::Awake() {
    if (ClaimInstance(*this)) GlobalEventsManager::crossFinish.AddListener(this, &PlayerLevelManager::FinishRace);
}

int PlayerLevelManager::DetermineLevelByExperience(int experience, bool checkForLevelUp, int oldLevel) {
    if (experience < 0) {
        Log::Error("Invalid player's experience = {}", experience);
        // 0 is not a level of the table, so it must not be passed to `LevelInfo`.
        return 0;
    }
    // Climbs while the next level's total is met: 100 experience gives level 3, as 80 is met and
    // 140 is not.
    int level = 1;
    while (level < maxLevel && LevelInfo(level + 1).experience <= experience) ++level;
    if (checkForLevelUp && level > oldLevel) LevelUp(level);
    return level;
}

float PlayerLevelManager::CalculateShareOfExperience(int level, int experience) {
    if (level < 0 || experience < 0) {
        Log::Error("Invalid arguments: level={} experience={}", level, experience);
        return 0;
    }
    // The last level has no row above it to measure against.
    if (level == maxLevel) return 1;
    const int reached = LevelInfo(level).experience;
    const int next = LevelInfo(level + 1).experience;
    // At level 3 with 110 experience, 30 is still missing and the share is 30 / 60 = 0.5.
    expToNewLevel_ = next - experience;
    return static_cast<float>(experience - reached) / static_cast<float>(next - reached);
}

void PlayerLevelManager::LevelUp(int newLevel) {
    const PlayerLevelInfo& reward = LevelInfo(newLevel);
    const Ref<NewLevelPanel> panel = dontDestroyCanvas->Instantiate(templateNewLevelPanel).Require<NewLevelPanel>();
    panel->SetValues(newLevel, reward.dollars, reward.gold);
    // The panel owns the delayed call, so deactivating it drops the call. The reward below does
    // not wait for the pop-up.
    Extensions::AdelayCall(*panel, kPopUpDelay, [panel] { panel->Activate(); });
    DataBase::moneyData.AddMoneyValues(reward.dollars, reward.gold);
    GameAnalytics::LevelUp(newLevel);
}

void PlayerLevelManager::FinishRace(PlayerManager& playerManager) {
    // The event can carry another player's car, and that one must not earn experience here.
    if (GameManager::instance->firstPlayer.playerManager.Get() != &playerManager) return;
    setExperienceChangeEvent.Invoke(experienceForRace);
    DataBase::playerLevelData.AddExperience(experienceForRace, true);
}

}  // namespace oncoming
