// Pieces that stand for one option of several. Each carries a `ControllerToggle` and starts unselected.
#pragma once

#include "content/screens/kit/piece.h"
#include "game/ui/settings/controller_type_btn.h"

namespace oncoming {

/// Turns to the accent colour when selected.
[[nodiscard]] Piece OptionButton(std::string key, std::string icon = "");
/// The same with a large icon above its text.
[[nodiscard]] Piece OptionTile(std::string key, std::string icon);
/// Gives any column or row a card's ground, which gains a frame when selected.
[[nodiscard]] Piece OptionCard(Piece content);
/// A `SwitcherController`.
[[nodiscard]] Piece OnOffSwitch();

}  // namespace oncoming
