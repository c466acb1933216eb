// Watches the player's figures, grants and pays the achievements that they reach, and announces them one at a time.
#pragma once

#include <deque>

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "game/core/economy/achievements.h"

namespace oncoming {

/// The banner that announces an achievement.
class AchievementPopUp {
public:
    virtual void SetValues(const std::string& name, const std::string& description, int gold) = 0;
    virtual void Activate() = 0;
    virtual void DestroyThisGo() = 0;

protected:
    ~AchievementPopUp() = default;
};

class AchievmntsManager : public Component {
public:
    struct Progress {
        bool received = false;
        std::int64_t currentValue = 0;  ///< The goal, once received.
    };

    static inline PerRun<Ref<AchievmntsManager>> instance;

    float timeForShowingAch = 5;  ///< s between two pop-ups
    int standardGoldReward = 5;
    Ref<Achievements> achievementsSo;
    /// Its root carries an `AchievementPopUp`.
    Template templatePanelAchievement;
    Ref<Object> dontDestroyCanvas;

    [[nodiscard]] Progress GetInfoAboutAchievement(AchievementId aId) const;

private:
    void Awake() override;
    void Initialize();
    void CheckForLevel(int level);
    void CheckForCountOfRaces(int count);
    void CheckForCollisionsScore(std::int64_t score);
    /// Grants every achievement between the two bounds that `counter` reaches.
    void Check(std::int64_t counter, AchievementId aIdBegin, AchievementId aIdEnd);
    Routine HandleQueueForShowingAchs();
    Routine ShowAchievemnt(AchievementId aId);

    std::deque<AchievementId> queueForShowingAchs_;
};

}  // namespace oncoming
