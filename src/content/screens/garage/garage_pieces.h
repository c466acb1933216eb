// Pieces that several of the garage's screens use.
#pragma once

#include "content/screens/garage/garage.h"
#include "content/screens/kit/kit.h"
#include "content/screens/shell/notice.h"

namespace oncoming {

inline constexpr float kSidePanelWidth = 350;

/// While the piece is shown, the picture of the car moves aside by that share of the screen.
[[nodiscard]] Piece Nudging(Piece piece, const Garage& garage, Vec2 shift);

[[nodiscard]] Piece PreviousButton(float size = Theme::kTarget);
[[nodiscard]] Piece NextButton(float size = Theme::kTarget);

}  // namespace oncoming
