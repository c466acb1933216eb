// The cards of a location's enemies, and the panel of one of them.
#pragma once

#include "game/ui/campaign/earth_render_projection.h"

namespace oncoming {

class LobbyManager;

/// `controllers` is always active, and carries the screens' components.
ChooseLocationUIController& AddEnemyScreens(Object& controllers, Object& screens, LobbyManager& lobby);

}  // namespace oncoming
