// The settings panel.
#pragma once

#include "engine/scene/object.h"

namespace oncoming {

inline constexpr float kSettingsTabsWidth = 240;

/// `core` carries the settings store, and the game manager with its regions.
void BuildSettingsScreen(Object& core);

}  // namespace oncoming
