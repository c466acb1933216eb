// Draws vector art into a picture, on any thread. As on paper, (0, 0) is the top left and y points down.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"

namespace oncoming {

/// A flat colour or a gradient.
struct Ink {
    struct Stop {
        float at;  ///< 0..1
        Color color;
    };
    enum class Kind { Flat, Linear, Radial };

    Ink(Color color) : stops{{0, color}} {}
    [[nodiscard]] static Ink Linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
    [[nodiscard]] static Ink Radial(Vec2 center, float radius, std::vector<Stop> stops);

    Kind kind = Kind::Flat;
    Vec2 from;
    Vec2 to;
    std::vector<Stop> stops;
};

/// Shapes add to the current path; `Fill`, `Stroke`, `Erase` and `Clip` use it up.
class Painter {
public:
    enum class Ends { Round, Square };

    /// One unit is one pixel.
    explicit Painter(Size2 pixels) : Painter(pixels, Vec2(pixels)) {}
    /// The picture is `units` wide and high, whatever its size in pixels.
    Painter(Size2 pixels, Vec2 units);
    ~Painter();

    Painter& MoveTo(Vec2 point);
    Painter& LineTo(Vec2 point);
    Painter& CurveTo(Vec2 control1, Vec2 control2, Vec2 end);
    Painter& CurveTo(Vec2 control, Vec2 end);
    /// Degrees, clockwise from the x axis; it runs anticlockwise when `to` is the smaller.
    Painter& Arc(Vec2 center, float radius, float from, float to);
    Painter& Close();
    /// SVG path data with the commands M, L, H, V, C, Q and Z; small letters are relative.
    Painter& Path(std::string_view data);
    Painter& Polyline(const std::vector<Vec2>& points);
    Painter& Polygon(const std::vector<Vec2>& points) { return Polyline(points).Close(); }
    Painter& Box(Vec2 corner, Vec2 size, float cornerRadius = 0);
    Painter& Ellipse(Vec2 center, Vec2 radii);
    Painter& Circle(Vec2 center, float radius) { return Ellipse(center, Vec2(radius)); }
    /// The outline of one centred line of bold capitals `height` high, in the installed font of that family.
    Painter& Text(std::string_view text, Vec2 center, float height, std::string_view family = "Play");

    Painter& Fill(const Ink& ink);
    Painter& Stroke(const Ink& ink, float width, Ends ends = Ends::Round);
    Painter& FillAndStroke(const Ink& fill, const Ink& outline, float width);
    Painter& Erase();
    /// Until the next `Restore`.
    Painter& Clip();
    /// Covers everything inside the clip.
    Painter& Wash(const Ink& ink);

    /// Keeps the transform and the clip for `Restore`.
    Painter& Save();
    Painter& Restore();
    Painter& Translate(Vec2 offset);
    Painter& Rotate(float degreesClockwise);
    Painter& Scale(Vec2 factors);

    [[nodiscard]] Picture ToPicture() const;

private:
    struct Native;

    [[nodiscard]] Vec2 Pen() const;
    void Dip(const Ink& ink);

    std::unique_ptr<Native> native_;
};

}  // namespace oncoming
