// Pictures of cars and of their kit pieces, rendered from the models when they are first shown.
#pragma once

#include "engine/render/sprite.h"
#include "game/core/cars/vehicle_data.h"

namespace oncoming {

/// From the front left, with that kit and those colours.
[[nodiscard]] Sprite CarPortrait(const VehicleData& car);
/// The piece on a grey body, or a rim in its tyre.
[[nodiscard]] Sprite PackIcon(VehicleName car, ModelDetail slot, int pack);

}  // namespace oncoming
