// The two side panels of the appearance screen.
#pragma once

#include "content/screens/garage/garage_pieces.h"

namespace oncoming {

[[nodiscard]] Piece PaintPanel(const Garage& garage, PaintPanelController& paint);
[[nodiscard]] Piece WheelsPanel(const Garage& garage, WheelsCustomizer& wheels);

}  // namespace oncoming
