// The hub of the player's data: it owns the five stores for the whole run and loads them once.
#pragma once

#include "game/core/player/player_level_data.h"
#include "game/core/player/player_main_data.h"
#include "game/core/player/player_mirror.h"

namespace oncoming {

class DataBase {
public:
    /// The save mode. The game selects only the first.
    enum class VerificationOption { deviceStore, cloudDatabase, cloudDocsAndDeviceStore, cloudDocsOnly };

    static inline VerificationOption verification = VerificationOption::deviceStore;
    static inline PlayerMainData playerMainData;
    static inline PlayerLevelData playerLevelData;
    static inline StatisticsData statsData;
    static inline MoneyData moneyData;
    static inline AchievementsData achievementsData;

    /// Raised once. `dataIsLoaded` is still false inside it.
    static inline Event<bool> eventDataLoaded;
    static inline bool dataIsLoaded = false;

    static Task<> Initialize(VerificationOption option);
    static void Clear();

    /// Runs `action` now if the data is there, or else when it has loaded and `owner` still exists.
    static void WhenLoaded(const Tracked* owner, std::function<void()> action);

    /// Empty unless the save mode is `cloudDatabase` and that service exists.
    [[nodiscard]] static Ref<PlayerMirror> Mirror() {
        return verification == VerificationOption::cloudDatabase ? PlayerMirror::instance : nullptr;
    }

private:
    static Task<> Load();
};

}  // namespace oncoming
