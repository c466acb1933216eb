// The thirty levels: the experience that each needs, and the reward for reaching it.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

class PlayerManager;

struct PlayerLevelInfo {
    int experience = 0;  ///< The total at which the level is reached.
    std::int64_t dollars = 0;
    std::int64_t gold = 0;
};

class PlayerLevelManager : public Component {
public:
    static constexpr int maxLevel = 30;
    static constexpr int experienceForRace = 10;

    static inline PerRun<Ref<PlayerLevelManager>> instance;
    /// The own car has finished and earns this much.
    static inline PerRun<Event<int>> setExperienceChangeEvent;

    Template templateNewLevelPanel;
    Ref<Object> dontDestroyCanvas;

    /// Throws outside 1..maxLevel.
    [[nodiscard]] static const PlayerLevelInfo& LevelInfo(int level);

    /// With `checkForLevelUp`, a level above `oldLevel` is paid and announced; levels passed on the way are not.
    int DetermineLevelByExperience(int experience, bool checkForLevelUp, int oldLevel);
    /// Also updates the experience that is still missing.
    float CalculateShareOfExperience(int level, int experience);
    [[nodiscard]] int GetExperienceToNewLevel() const { return expToNewLevel_; }

private:
    void Awake() override;
    void LevelUp(int newLevel);
    void FinishRace(PlayerManager& playerManager);

    int expToNewLevel_ = 0;
};

}  // namespace oncoming
