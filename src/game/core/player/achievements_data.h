// Which achievements the player has received. Nothing ever takes one away.
#pragma once

#include "game/core/player/player_store.h"

namespace oncoming {

/// The `_BEGIN` and `_END` members bound a group and are never granted.
enum class AchievementId {
    playerLevel_BEGIN = 0,
    playerLevel10,
    playerLevel20,
    playerLevel30,
    playerLevel_END,
    countOfRaces_BEGIN = 100,
    countOfRaces50,
    countOfRaces200,
    countOfRaces1000,
    countOfRaces_END,
    scoreCollisions_BEGIN = 200,
    scoreCollisions2000,
    scoreCollisions10000,
    scoreCollisions25000,
    scoreCollisions_END,
};
BOOST_DESCRIBE_ENUM(AchievementId, playerLevel_BEGIN, playerLevel10, playerLevel20, playerLevel30, playerLevel_END,
                    countOfRaces_BEGIN, countOfRaces50, countOfRaces200, countOfRaces1000, countOfRaces_END,
                    scoreCollisions_BEGIN, scoreCollisions2000, scoreCollisions10000, scoreCollisions25000,
                    scoreCollisions_END)

class AchievementsData : public PlayerStore {
public:
    ReactiveField<std::vector<AchievementId>> receivedAchs;
    /// Written for each new achievement; the list itself tells nobody.
    ReactiveField<int> countOfReceived;

    void LoadAchievements();
    [[nodiscard]] bool IsReceived(AchievementId aId) const;
    void AddAchievementId(AchievementId aId);
    void AddAchievementAsString(std::string_view achivementName);
    void Clear();
};

}  // namespace oncoming
