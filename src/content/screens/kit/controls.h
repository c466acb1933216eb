// Pieces that the player works. A button is named after its key or icon until it is `Named`.
#pragma once

#include "content/screens/kit/piece.h"
#include "content/screens/kit/theme.h"
#include "engine/widgets/controls/color_picker.h"
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/joystick.h"
#include "engine/widgets/controls/toggle.h"

namespace oncoming {

/// Makes any piece, such as a card, a `Button`.
[[nodiscard]] Piece Clickable(Piece piece);
/// The one action that a screen leads to.
[[nodiscard]] Piece MainButton(std::string key, std::string icon = "");
[[nodiscard]] Piece QuietButton(std::string key, std::string icon = "");
/// For something that cannot be undone.
[[nodiscard]] Piece DangerButton(std::string key, std::string icon = "");
[[nodiscard]] Piece IconButton(std::string icon, float size = Theme::kTarget);

// Each of these is a `Toggle`.
[[nodiscard]] Piece Switch();
[[nodiscard]] Piece CheckBox(std::string key);
/// One of several in a container `.With<ToggleGroup>()`.
[[nodiscard]] Piece Choice(std::string key, std::string icon = "");

/// A `Slider`.
[[nodiscard]] Piece SliderBar(float minValue = 0, float maxValue = 1, bool wholeNumbers = false);
/// A `Dropdown`.
[[nodiscard]] Piece DropdownBox(std::vector<std::string> options = {});
/// An `InputField`.
[[nodiscard]] Piece TextBox(std::string placeholderKey, int characterLimit = 256);
[[nodiscard]] Piece PasswordBox(std::string placeholderKey);
/// A `Joystick`.
[[nodiscard]] Piece Stick(float diameter);
/// A `ColorPicker`.
[[nodiscard]] Piece ColorBox(float squareHeight);

}  // namespace oncoming
