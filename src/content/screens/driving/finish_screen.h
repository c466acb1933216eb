// The screen at the end of a race.
#pragma once

#include "game/race/hud/finish_ui_controller.h"

namespace oncoming {

FinishUIController& AddFinishScreen(Object& safeArea);

}  // namespace oncoming
