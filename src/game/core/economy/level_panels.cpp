/*
 * Fills the new-level pop-up and fades it in, and switches the hint about the next level on or
 * off.
 */
#include "game/core/economy/level_panels.h"

#include "game/core/economy/player_level_manager.h"
#include "game/core/extensions.h"

namespace oncoming {

void NewLevelPanel::SetValues(int level, std::int64_t dollars, std::int64_t gold) {
    textLevel->SetText(std::to_string(level));
    textDollars->SetText(std::to_string(dollars));
    textGold->SetText(std::to_string(gold));
}

void NewLevelPanel::Activate() { Extensions::SetActiveAlpha(canvasGroup, true, 0.3f); }

void LevelInfoPanel::Activate(bool value) {
    mySubPanel->SetActive(value);
    // Shows the figure last stored by `CalculateShareOfExperience`, read only at the moment of
    // showing.
    if (value) textLabel->SetKey(localizedString, {{"exp", PlayerLevelManager::instance->GetExperienceToNewLevel()}});
}

}  // namespace oncoming
