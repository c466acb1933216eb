// How a widget is sized and placed, and how it arranges its children. Lengths are in canvas units.
#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/base/math.h"

namespace oncoming {

/// `Start` is the left or the top. Something of fixed size that is told to stretch is centred.
enum class Align { Start, Center, End, Stretch };

/// The share of the spare room that lies before the aligned thing.
[[nodiscard]] constexpr float ShareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

enum class Flow {
    Stack,  ///< On top of each other.
    Row,
    Column,
    Grid,  ///< Rows of `columns` equal cells.
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float x, float y) : Insets(x, y, x, y) {}
    constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    /// At the left and the top; at the right and the bottom.
    [[nodiscard]] Vec2 Before() const { return {left, top}; }
    [[nodiscard]] Vec2 After() const { return {right, bottom}; }
    [[nodiscard]] Vec2 Total() const { return Before() + After(); }
};

struct Layout {
    /// A side that is as long as the content needs, or as the parent stretches it.
    static constexpr float kAuto = -1;

    Vec2 size{kAuto};
    Vec2 minSize;
    Vec2 maxSize{std::numeric_limits<float>::max()};
    Insets margin;
    /// Its share of the spare length of a row or column, starting from the least that it needs.
    float grow = 0;
    /// Along x and y, in place of the parent's `alignChildren`.
    std::array<std::optional<Align>, 2> align;
    /// Takes the widget out of its parent's flow and padding, and places it within this share of the parent, in 0..1
    /// from the bottom left.
    std::optional<Rect> anchors;

    Flow flow = Flow::Stack;
    int columns = 1;
    float gap = 0;
    Insets padding;
    /// Along x and y. Along a row or column it moves the children as one block.
    std::array<Align, 2> alignChildren{Align::Stretch, Align::Stretch};
    /// Along x and y: the children keep their full length and may reach beyond this widget.
    std::array<bool, 2> overflows{};
};

}  // namespace oncoming
