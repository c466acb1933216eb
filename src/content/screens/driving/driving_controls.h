// The pedals, steering and buttons under the driver's thumbs.
#pragma once

#include "content/screens/kit/kit.h"
#include "vehicle/controls/on_screen_controls.h"

namespace oncoming {

/// A round button of glass.
[[nodiscard]] Piece HudButton(std::string icon, float diameter = Theme::kTarget);

/// For the left thumb and for the right; `OnScreenControls` shows those of the chosen kind.
[[nodiscard]] Piece SteeringControls(OnScreenControls& controls);
[[nodiscard]] Piece PedalControls(OnScreenControls& controls);

}  // namespace oncoming
