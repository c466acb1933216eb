/*
 * Turns boxes, sprites and glyphs into coloured triangles for an overlay. Boxes and sprites are
 * split into nine parts, and every part or glyph ends in DrawQuad, which shades it, cuts it by the
 * kept sides and moves it to the surface. On the screen, edges and glyphs are fitted to whole
 * pixels where the matrix allows it; in the world, glyphs come from distance fields instead.
 */
#include "engine/widgets/drawing/canvas_pen.h"

#include <boost/container/static_vector.hpp>

#include "engine/widgets/drawing/atlas.h"

namespace oncoming {
namespace {

/// Each cut can give a quad one more corner.
using Polygon = boost::container::static_vector<OverlayVertex, 6>;
// Triangles that share corner 0. A polygon of n corners uses the first n - 2 of them.
constexpr std::array<std::uint32_t, 12> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};

/// Pixels. A larger plain area is worth a draw call of its own, in which no texture is read.
constexpr float kLargeArea = 40000;
constexpr float kWorldPixelsPerUnit = 2;

// Walks the edges and keeps what lies on the positive side, adding a corner where an edge crosses
// the line. The corners must go round in order. A Polygon has room for six, so a quad can be cut
// twice.
Polygon Cut(const Polygon& polygon, Vec3 side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const OverlayVertex& a = polygon[i];
        const OverlayVertex& b = polygon[(i + 1) % polygon.size()];
        const float depthA = glm::dot(side, Vec3(a.position, 1));
        const float depthB = glm::dot(side, Vec3(b.position, 1));
        if (depthA >= 0) kept.push_back(a);
        // Not negative means that no crossing lies between the two; a corner right on the line was
        // kept above and is not added twice.
        if (depthA * depthB >= 0) continue;
        // Depths of 3 and -1 put the new corner at 0.75 of the way from a to b.
        const float t = depthA / (depthA - depthB);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    return kept;
}

Rect Inset(Rect box, Vec2 atMin, Vec2 atMax) { return {box.min + atMin, box.max - atMax}; }

}  // namespace

Color Shading::At(Vec2 point, Rect shape) const {
    // Also avoids dividing by the size of an empty shape.
    if (from == to) return from;
    // With a direction of (1, 0) the left edge gives 0, the centre 0.5 and the right edge 1.
    return Lerp(from, to, 0.5f + glm::dot((point - shape.Center()) / shape.Size(), direction));
}

Rect CanvasPen::Slices::Part(int column, int row) const {
    // Four cuts on each axis bound three parts, so column and row go from 0 to 2 and (1, 1) is the
    // inner box.
    const std::array cuts{outer.min, inner.min, inner.max, outer.max};
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

CanvasPen::CanvasPen(Overlay& overlay, Surface surface, const Mat4& matrix)
    : overlay_(&overlay),
      surface_(surface),
      matrix_(matrix),
      pixelsPerUnit_(surface == Surface::Screen ? matrix[0].x : kWorldPixelsPerUnit) {}

void CanvasPen::Clip(Rect box, float cornerRadius) {
    if (surface_ != Surface::Screen) return;
    // Snapped in the same way as DrawBox, so that the clip meets the edge of a box drawn with the
    // same bounds.
    const Rect area = ToSurface(Rect{Snapped(box.min), Snapped(box.max)});
    const Rect outer = clip_.value_or(area);
    clip_ = {glm::max(area.min, outer.min), glm::min(area.max, outer.max)};
    // The areas are intersected, but the radius is that of the latest clip, at most half of its
    // sides.
    clipRadius_ = std::min({cornerRadius * pixelsPerUnit_, area.Size().x / 2, area.Size().y / 2});
}

// Keeps the side to which the normal points, in the space of the boxes drawn. Point (5, 0) with
// normal (1, 0) is stored as (1, 0, -5), which gives 2 for x = 7 and -2 for x = 3.
void CanvasPen::KeepSide(Vec2 point, Vec2 normal) { sides_.at(sideCount_++) = Vec3(normal, -glm::dot(normal, point)); }

bool CanvasPen::IsClippedAway(Rect box) const {
    if (!clip_) return false;
    const Rect area = ToSurface(box);
    // Boxes that only touch the clip still count as visible.
    return area.max.x < clip_->min.x || area.min.x > clip_->max.x || area.max.y < clip_->min.y ||
           area.min.y > clip_->max.y;
}

void CanvasPen::DrawBox(Rect box, BoxShape shape, const Shading& shading) {
    box = {Snapped(box.min), Snapped(box.max)};
    // Half the shorter side in whole pixels; the small addition keeps 7.999 from becoming 7.
    const int most = Truncate(std::min(box.Size().x, box.Size().y) * pixelsPerUnit_ / 2 + 0.01f);
    const int radius = std::min(RoundToInt(shape.cornerRadius * pixelsPerUnit_), most);
    const int outline = shape.outline > 0 ? std::max(RoundToInt(shape.outline * pixelsPerUnit_), 1) : 0;
    // The corner cell must hold both the curve and the line. At 2 pixels a unit, a box of 100 by
    // 40 with radius 12 and outline 1 gets radius 24, outline 2 and reach 24, so its corners are
    // 12 units wide.
    const int reach = std::max({radius, std::min(outline, most), 0});
    const Atlas::Cell& cell = Atlas::Shared().Box(reach, radius, outline);

    const Vec2 corner(static_cast<float>(reach) / pixelsPerUnit_);
    const Vec2 cornerUv = cell.uv.Size() * static_cast<float>(reach) / cell.pixels.Size();
    const Slices slices{box, Inset(box, corner, corner)};
    const Slices uv{cell.uv, Inset(cell.uv, cornerUv, cornerUv)};
    const OverlayStyle style = StyleOf(cell.texture);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect part = uv.Part(column, row);
            // Reads a single column between the two straight pixels, so an edge can be stretched
            // to any length without showing the curve.
            if (column == 1) part.min.x = part.max.x = cell.uv.Center().x;
            if (row == 1) part.min.y = part.max.y = cell.uv.Center().y;
            if (column != 1 || row != 1) DrawQuad(style, slices.Part(column, row), part, shading, box);
        }
    }
    // An outline leaves the middle empty.
    if (outline > 0) return;
    const Vec2 pixels = slices.inner.Size() * pixelsPerUnit_;
    // An inner area of 300 by 200 pixels is over the limit and is drawn without a texture.
    DrawQuad(pixels.x * pixels.y > kLargeArea ? StyleOf(nullptr) : style, slices.inner,
             {cell.uv.Center(), cell.uv.Center()}, shading, box);
}

void CanvasPen::DrawSprite(Rect box, const Sprite& sprite, const Shading& shading) {
    const Vec2 atMin(sprite.border.x, sprite.border.y);
    const Vec2 atMax(sprite.border.z, sprite.border.w);
    // The lower bound avoids a division by zero for a sprite without borders. Its outer parts are
    // then empty, and DrawQuad drops them.
    const Vec2 fit = box.Size() / glm::max(atMin + atMax, 1e-6f);
    // Shrinks borders that would overlap: 20 and 20 pixels in a box 30 units wide get at most 0.75
    // units a pixel, 15 on each side.
    const float unitsPerPixel = std::min({Sprite().pixelsPerUnit / sprite.pixelsPerUnit, fit.x, fit.y});
    const Vec2 uvPerPixel = sprite.uv.Size() / sprite.Size();
    const Slices slices{box, Inset(box, atMin * unitsPerPixel, atMax * unitsPerPixel)};
    const Slices uv{sprite.uv, Inset(sprite.uv, atMin * uvPerPixel, atMax * uvPerPixel)};
    const OverlayStyle style = StyleOf(sprite.texture);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            DrawQuad(style, slices.Part(column, row), uv.Part(column, row), shading, box);
    }
}

void CanvasPen::DrawGlyph(const Font& font, Font::Glyph glyph, float size, Vec2 origin, Color color) {
    if (surface_ == Surface::World) {
        const Atlas::Cell& cell = Atlas::Shared().DistanceField(font, glyph);
        // One picture serves all sizes, scaled from the size at which the field was made.
        const float scale = size / Atlas::kDistanceFieldSize;
        const Rect box{origin + cell.pixels.min * scale, origin + cell.pixels.max * scale};
        return DrawQuad({cell.texture, OverlayStyle::Mode::DistanceField}, box, cell.uv, color, box);
    }
    // The glyph lands on whole pixels, and the rest of its way along the line is made up in its picture.
    const Vec2 start = Snapped(origin - Vec2(0.5f / pixelsPerUnit_, 0));
    // An origin at pixel 10.6 starts at 10 and leaves 0.6, which is shift 2 of 4. Where Snapped
    // changes nothing, the half pixel taken off above comes back through the shift. The clamp
    // catches rounding errors at both ends.
    const int shift =
        std::clamp(Truncate((origin.x - start.x) * pixelsPerUnit_ * Atlas::kShifts), 0, Atlas::kShifts - 1);
    const Atlas::Cell& cell = Atlas::Shared().Glyph(font, glyph, std::max(RoundToInt(size * pixelsPerUnit_), 1), shift);
    const Rect box{start + cell.pixels.min / pixelsPerUnit_, start + cell.pixels.max / pixelsPerUnit_};
    DrawQuad(StyleOf(cell.texture), box, cell.uv, color, box);
}

void CanvasPen::DrawQuad(const OverlayStyle& style, Rect box, Rect uv, const Shading& shading, Rect shape) {
    if (box.Size().x <= 0 || box.Size().y <= 0 || (shading.from.a <= 0 && shading.to.a <= 0)) return;
    Polygon polygon;
    // Goes round the box, as both Cut and the fan need.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 position = glm::mix(box.min, box.max, corner);
        // Shaded by its place in the whole shape, not in this part, so a gradient runs on across
        // all nine.
        polygon.push_back({position, glm::mix(uv.min, uv.max, corner), shading.At(position, shape) * tint_});
    }
    // Before the move to the surface, because the sides are in the same space as the box.
    for (std::size_t i = 0; i < sideCount_; ++i) polygon = Cut(polygon, sides_[i]);
    if (polygon.size() < 3) return;
    for (OverlayVertex& vertex : polygon) vertex.position = ToSurface(vertex.position);
    overlay_->AddTriangles(style, {polygon.data(), polygon.size()}, std::span(kFan).first(3 * (polygon.size() - 2)));
}

Rect CanvasPen::ToSurface(Rect box) const {
    // Half the size of the upright box round a turned one: 10 by 4 turned by a right angle reaches
    // 2 across and 5 up.
    const Vec2 reach = (glm::abs(Vec2(matrix_[0])) * box.Size().x + glm::abs(Vec2(matrix_[1])) * box.Size().y) / 2.0f;
    return {ToSurface(box.Center()) - reach, ToSurface(box.Center()) + reach};
}

Vec2 CanvasPen::Snapped(Vec2 point) const {
    // Leaves points alone where the matrix does not match pixelsPerUnit_, as the step computed
    // below would then be wrong.
    if (surface_ != Surface::Screen || matrix_[0].x != pixelsPerUnit_ || matrix_[1].y != pixelsPerUnit_) return point;
    // Not quite a half, so that edges which lie mid-pixel all go the same way despite rounding errors.
    constexpr float kRounding = 0.51f;
    const Vec2 onSurface = ToSurface(point);
    // Surface position 10.4 goes to 10 and 10.5 to 11. The step is divided by the scale because
    // the result is in the pen's own units.
    return point + (glm::floor(onSurface + kRounding) - onSurface) / pixelsPerUnit_;
}

}  // namespace oncoming
