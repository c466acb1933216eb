/*
 * Draws a sprite, an icon or a box, cut to the share that is filled. Draw calls DrawShare for the
 * unfilled colour, if it has one, and then for the filled part on top. DrawShare cuts the pen
 * before DrawShape puts the content down. These two take their pen by value, so a cut or clip ends
 * with the call that made it.
 */
#include "engine/widgets/image.h"

#include "engine/widgets/drawing/canvas_pen.h"

namespace oncoming {
namespace {

constexpr float kHalfTurn = 180;

/// At right angles, clockwise, to the ray that lies `degrees` clockwise from the top.
Vec2 Onward(float degrees) { return {std::cos(degrees * kDegToRad), -std::sin(degrees * kDegToRad)}; }

Rect Scaled(Rect box, Vec2 factors) {
    return {box.Center() - box.Size() * factors * 0.5f, box.Center() + box.Size() * factors * 0.5f};
}

void DrawFitted(CanvasPen& pen, Rect bounds, Sprite sprite, Image::Fit fit, const Shading& shading) {
    // A sprite of 100 x 100 in a box of 200 x 100 has a stretch of (2, 1). Contain scales the box
    // by (0.5, 1) to 100 x 100; Cover shows the middle half of the sprite's height.
    const Vec2 stretch = bounds.Size() / sprite.Size();
    if (fit == Image::Fit::Contain) bounds = Scaled(bounds, std::min(stretch.x, stretch.y) / stretch);
    if (fit == Image::Fit::Cover) sprite.uv = Scaled(sprite.uv, stretch / std::max(stretch.x, stretch.y));
    pen.DrawSprite(bounds, sprite, shading);
}

void DrawIcon(CanvasPen& pen, Rect bounds, const std::string& name, Color color) {
    const Font& font = Font::Icons();
    const Font::Glyph glyph = font.GlyphNamed(name);
    const float size = std::min(bounds.Size().x, bounds.Size().y);
    pen.DrawGlyph(font, glyph, size, bounds.Center() - Vec2(font.Advance(glyph) / 2, font.Middle()) * size, color);
}

}  // namespace

void Image::Draw(CanvasPen& pen, Rect bounds) const {
    if (bounds.Size().x <= 0 || bounds.Size().y <= 0) return;
    if (fill != Fill::Whole && unfilledColor.a > 0) DrawShare(pen, bounds, 1, unfilledColor);
    DrawShare(pen, bounds, Clamp01(fillAmount), std::nullopt);
}

void Image::DrawShare(CanvasPen pen, Rect bounds, float share, std::optional<Color> track) const {
    if (fill != Fill::Radial) {
        const Vec2 edge = Lerp(bounds.min, bounds.max, share);
        // At a share of 0.25, a box 200 wide keeps what lies left of 50.
        if (fill != Fill::Whole) pen.KeepSide(edge, fill == Fill::Horizontal ? Vec2(-1, 0) : Vec2(0, -1));
        return DrawShape(pen, bounds, track);
    }
    // Two lines cut out at most half a turn.
    const float sweep = share * std::min(fillSweep, 2 * kHalfTurn);
    // Each pass covers up to half a turn. For 270 degrees the first keeps 0 to 180 with one cut,
    // and the second 180 to 270 with two. A sweep of 0 draws nothing.
    for (float from = 0; from < sweep; from += kHalfTurn) {
        CanvasPen wedge = pen;
        wedge.KeepSide(bounds.Center(), Onward(fillStart + from));
        if (sweep < from + kHalfTurn) wedge.KeepSide(bounds.Center(), -Onward(fillStart + sweep));
        DrawShape(wedge, bounds, track);
    }
}

void Image::DrawShape(CanvasPen pen, Rect bounds, std::optional<Color> track) const {
    const Shading shading = track ? Shading(*track) : Shading(color, fadeTo.value_or(color), fadeDirection);
    if (sprite) {
        // The outline below uses the pen without this clip, so the rounding does not trim it.
        CanvasPen rounded = pen;
        if (cornerRadius > 0) rounded.Clip(bounds, cornerRadius);
        DrawFitted(rounded, bounds, sprite, fit, shading);
    } else if (!icon.empty()) {
        DrawIcon(pen, bounds, icon, shading.from);
    } else if (fit != Fit::Contain && (color.a > 0 || fadeTo)) {
        pen.DrawBox(bounds, {cornerRadius}, shading);
    }
    if (outlineWidth > 0) pen.DrawBox(bounds, {cornerRadius, outlineWidth}, track.value_or(outlineColor));
}

Sprite IconSprite(const std::string& name, Color color, int pixelSize) {
    const Coverage coverage = Font::Icons().Rasterize(Font::Icons().GlyphNamed(name), pixelSize);
    Picture picture(glm::max(coverage.size, pixelSize));
    const Size2 corner = (picture.Size() - coverage.size) / 2;
    // The values run row by row: at a width of 40, number 85 is column 5 of row 2.
    for (int i = 0; const std::uint8_t alpha : coverage.values) {
        picture.At(corner.x + i % coverage.size.x, corner.y + i / coverage.size.x) =
            Pixel::From(color.WithAlpha(alpha / 255.0f));
        ++i;
    }
    return Sprite(std::move(picture));
}

}  // namespace oncoming
