// The panels of the older vinyl editor.
#pragma once

#include "game/core/cars/vehicle_enums.h"
#include "game/livery/vinyl/exterior_tuning.h"

namespace oncoming {

/// Adds the editor and the screen that drives it. `turntable` carries the camera, and `car` is the model shown, whose
/// rims and kit the screen's rows picture.
ExteriorTuning& AddVinylEditorScreen(Object& safeArea, Object& turntable, VehicleName car);

}  // namespace oncoming
