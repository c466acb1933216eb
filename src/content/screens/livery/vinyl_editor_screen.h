// The panels of the older vinyl editor.
#pragma once

#include "game/livery/vinyl/exterior_tuning.h"

namespace oncoming {

/// Adds the editor and the screen that drives it. `turntable` carries the camera.
ExteriorTuning& AddVinylEditorScreen(Object& safeArea, Object& turntable);

}  // namespace oncoming
