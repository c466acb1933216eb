// The hub of the player's data: it owns the five stores for the whole run and loads them once.
#pragma once

#include "engine/base/run.h"
#include "game/core/player/player_level_data.h"
#include "game/core/player/player_main_data.h"
#include "game/core/player/player_mirror.h"

namespace oncoming {

class DataBase {
public:
    /// The save mode. The game selects only the first.
    enum class VerificationOption { deviceStore, cloudDatabase, cloudDocsAndDeviceStore, cloudDocsOnly };

    static inline PerRun<VerificationOption> verification{VerificationOption::deviceStore};
    static inline PerRun<PlayerMainData> playerMainData;
    static inline PerRun<PlayerLevelData> playerLevelData;
    static inline PerRun<StatisticsData> statsData;
    static inline PerRun<MoneyData> moneyData;
    static inline PerRun<AchievementsData> achievementsData;

    /// Raised once. `dataIsLoaded` is still false inside it.
    static inline PerRun<Event<bool>> eventDataLoaded;
    static inline PerRun<bool> dataIsLoaded{false};

    static Task<> Initialize(VerificationOption option);
    static void Clear();

    /// Runs `action` now if the data is there, or else when it has loaded and `owner` still exists.
    static void WhenLoaded(const Tracked* owner, std::function<void()> action);

    /// Empty unless the save mode is `cloudDatabase` and that service exists.
    [[nodiscard]] static Ref<PlayerMirror> Mirror() {
        return verification == VerificationOption::cloudDatabase ? Ref<PlayerMirror>(PlayerMirror::instance) : nullptr;
    }

private:
    static Task<> Load();
};

}  // namespace oncoming
