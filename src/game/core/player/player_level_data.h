// The player's experience, and the level that follows from it. Only the experience is saved.
#pragma once

#include "game/core/player/player_store.h"

namespace oncoming {

class PlayerLevelData : public PlayerStore {
public:
    ReactiveField<int> experience;
    ReactiveField<float> shareOfExp;  ///< 0..1 of the way to the next level
    ReactiveField<int> level;

    Task<> LoadPlayerLevel();
    /// With `checkForLevelUp`, reaching a level pays its reward.
    void AddExperience(int summandExp, bool checkForLevelUp = false);
    /// Replaces the experience, with no reward, and saves.
    void ResetExperience(int newExp);
    void SaveAll() const;
    void Clear();

private:
    void DeriveLevel(bool checkForLevelUp);
};

}  // namespace oncoming
