// Pieces that several of the garage's screens use.
#pragma once

#include "content/screens/garage/garage.h"
#include "content/screens/kit/kit.h"

namespace oncoming {

inline constexpr float kSidePanelWidth = 350;

/// While the piece is shown, the picture of the car moves aside by that share of the screen.
[[nodiscard]] Piece Nudging(Piece piece, const Garage& garage, Vec2 shift);
/// A hidden dialog that its one button dismisses. `key` has a text with ".title" and one with ".body".
[[nodiscard]] Piece Notice(const std::string& key, const char* icon);

[[nodiscard]] Piece PreviousButton(float size = Theme::kTarget);
[[nodiscard]] Piece NextButton(float size = Theme::kTarget);

}  // namespace oncoming
