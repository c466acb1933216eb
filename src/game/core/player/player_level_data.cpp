/*
 * Keeps the experience and works out the level and the share of the way to the next one from it.
 * Loading and each accepted change end in `DeriveLevel`, which asks `PlayerLevelManager`, so its
 * instance must exist by then.
 */
#include "game/core/player/player_level_data.h"

#include "game/core/economy/player_level_manager.h"
#include "game/core/player/data_base.h"

namespace oncoming {
namespace {

constexpr char es_experience[] = "playerExperience";

}  // namespace

Task<> PlayerLevelData::LoadPlayerLevel() {
    Clear();
    if (DataBase::verification == DataBase::VerificationOption::deviceStore) {
        LoadIfStored(es_experience, experience, 0);
    } else if (const Ref<PlayerMirror> mirror = DataBase::Mirror()) {
        experience.SetValue((co_await mirror->RetrievePlayerExperience()).value_or(0));
    } else if (DataBase::verification == DataBase::VerificationOption::cloudDatabase) {
        // Without a mirror in this mode, the fields stay cleared, `loaded_` is not set here and no
        // level is derived.
        co_return;
    }
    loaded_ = true;
    if (experience.Value() < 0) experience.Clear();
    DeriveLevel(false);
}

void PlayerLevelData::AddExperience(int summandExp, bool checkForLevelUp) {
    if (summandExp <= 0) return Log::Error("AddExperience: invalid summandExp={}", summandExp);
    experience.SetValue(SaturatingAdd(experience.Value(), summandExp));
    DeriveLevel(checkForLevelUp);
    SaveAll();
    // The mirror is sent the gain, not the new total.
    if (const auto mirror = DataBase::Mirror()) mirror->UpdatePlayerExperience(summandExp);
}

void PlayerLevelData::ResetExperience(int newExp) {
    experience.Clear();
    // `AddExperience` derives and saves by itself but refuses 0, so a reset to nothing takes the
    // two steps below.
    if (newExp > 0) return AddExperience(newExp);
    DeriveLevel(false);
    SaveAll();
}

void PlayerLevelData::SaveAll() const { Save(es_experience, experience); }

void PlayerLevelData::Clear() {
    experience.Clear();
    shareOfExp.Clear();
    level.Clear();
}

void PlayerLevelData::DeriveLevel(bool checkForLevelUp) {
    PlayerLevelManager& table = *PlayerLevelManager::instance;
    // The old level is passed in before it is overwritten, and the share below needs the new one.
    level.SetValue(table.DetermineLevelByExperience(experience.Value(), checkForLevelUp, level.Value()));
    shareOfExp.SetValue(table.CalculateShareOfExperience(level.Value(), experience.Value()));
}

}  // namespace oncoming
