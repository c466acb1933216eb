// Pieces that show something. A text takes a key; without one it is empty until its screen fills it.
#pragma once

#include "content/screens/kit/piece.h"
#include "content/screens/kit/theme.h"

namespace oncoming {

// One line in the display face, which shrinks where it must.
[[nodiscard]] Piece Title(std::string key = "");
[[nodiscard]] Piece Heading(std::string key = "");
/// A number, "0" at first.
[[nodiscard]] Piece Figure(float size = Theme::kHeadingSize);

// In the plain face, wrapping.
[[nodiscard]] Piece Body(std::string key = "");
[[nodiscard]] Piece Caption(std::string key = "");

/// A name of the icon font, such as "arrow-left".
[[nodiscard]] Piece Icon(std::string name, float size = Theme::kIconSize);
/// A sprite, as large as fits without stretching it. Nothing is drawn while it has none.
[[nodiscard]] Piece Illustration(Sprite sprite = {});
/// A round portrait; `Into` takes its image.
[[nodiscard]] Piece Portrait(float diameter);
/// A plain rectangle that lets the pointer through.
[[nodiscard]] Piece Block(Color color, float radius = 0);

// An icon and a figure; `Into` takes the figure's label.
[[nodiscard]] Piece IconFigure(std::string icon, Color color, float size = Theme::kHeadingSize);
[[nodiscard]] Piece DollarsFigure(float size = Theme::kHeadingSize);
[[nodiscard]] Piece GoldFigure(float size = Theme::kHeadingSize);

/// A caption at the left and `value` at the right.
[[nodiscard]] Piece Labeled(std::string key, Piece value);
/// A short text on a coloured pill.
[[nodiscard]] Piece Badge(std::string key, Color color = Theme::kAccent);

// `Into` takes the image whose `fillAmount` shows the progress.
[[nodiscard]] Piece ProgressBar(Color color = Theme::kAccent);
[[nodiscard]] Piece ProgressRing(float diameter, float thickness, Color color = Theme::kAccent);
/// An arc that turns while something is awaited.
[[nodiscard]] Piece Spinner(float diameter = Theme::kTarget);

}  // namespace oncoming
