// Small habits that the paintings share.
#pragma once

#include <functional>

#include "engine/render/painter.h"

namespace oncoming {

[[nodiscard]] constexpr Color Lighter(Color color, float share) { return Lerp(color, kWhite, share); }
/// Toward a cool shade rather than black.
[[nodiscard]] constexpr Color Darker(Color color, float share) { return Lerp(color, Color::Hex(0x140A1C), share); }

/// Fades to nothing at `radius`.
[[nodiscard]] inline Ink Glow(Vec2 center, float radius, Color color) {
    return Ink::Radial(center, radius, {{0, color}, {0.4f, color.WithAlpha(color.a * 0.45f)}, {1, color.WithAlpha(0)}});
}

[[nodiscard]] inline Ink Downward(float top, float bottom, Color from, Color to) {
    return Ink::Linear({0, top}, {0, bottom}, {{0, from}, {1, to}});
}

/// Paints something, and again mirrored in the upright line at `x`.
inline void Mirrored(Painter& painter, float x, const std::function<void()>& paint) {
    paint();
    painter.Save().Translate({2 * x, 0}).Scale({-1, 1});
    paint();
    painter.Restore();
}

}  // namespace oncoming
