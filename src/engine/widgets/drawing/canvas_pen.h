// Turns the shapes of graphics, given in their object's own space, into the triangles of an overlay.
#pragma once

#include "engine/render/overlay.h"
#include "engine/render/sprite.h"
#include "engine/widgets/text/font.h"

namespace oncoming {

/// One colour, or a blend across a shape.
struct Shading {
    Shading(Color flat) : Shading(flat, flat, {}) {}
    Shading(Color first, Color last, Vec2 along) : from(first), to(last), direction(along) {}

    [[nodiscard]] Color At(Vec2 point, Rect shape) const;

    Color from;
    Color to;
    Vec2 direction;
};

struct BoxShape {
    float cornerRadius = 0;
    /// The width of its rim; 0 is a solid box.
    float outline = 0;
};

/// A pen is copied, and the copy changed, for each object further down.
class CanvasPen {
public:
    /// On the screen, shapes are made for their size in pixels; in the world, for any size.
    enum class Surface { Screen, World };

    CanvasPen(Overlay& overlay, Surface surface, const Mat4& matrix);

    void Transform(const Mat4& local) { matrix_ *= local; }
    void Tint(Color tint) { tint_ = tint_ * tint; }
    /// Draws nothing outside that box from now on. Only on the screen.
    void Clip(Rect box, float cornerRadius);
    /// Draws only on the side of the line through `point` to which `normal` points; at most twice.
    void KeepSide(Vec2 point, Vec2 normal);
    /// Shapes show the blurred scene in place of their own colour.
    void ShowBlur() { mode_ = OverlayStyle::Mode::Blur; }

    [[nodiscard]] bool IsClippedAway(Rect box) const;

    void DrawBox(Rect box, BoxShape shape, const Shading& shading);
    /// Sliced if the sprite has a border.
    void DrawSprite(Rect box, const Sprite& sprite, const Shading& shading);
    /// `origin` is on the baseline.
    void DrawGlyph(const Font& font, Font::Glyph glyph, float size, Vec2 origin, Color color);

private:
    /// A box cut into nine by its inner box, on the canvas or in a texture.
    struct Slices {
        Rect outer;
        Rect inner;

        [[nodiscard]] Rect Part(int column, int row) const;
    };

    void DrawQuad(const OverlayStyle& style, Rect box, Rect uv, const Shading& shading, Rect shape);
    [[nodiscard]] OverlayStyle StyleOf(TexturePtr texture) const {
        return {std::move(texture), mode_, clip_, clipRadius_};
    }
    [[nodiscard]] Vec2 ToSurface(Vec2 point) const { return matrix_ * Vec4(point, 0, 1); }
    [[nodiscard]] Rect ToSurface(Rect box) const;
    /// The nearest point that lies between pixels, unless the object is turned or scaled.
    [[nodiscard]] Vec2 Snapped(Vec2 point) const;

    Overlay* overlay_;
    Surface surface_;
    Mat4 matrix_;
    float pixelsPerUnit_;
    Color tint_ = kWhite;
    OverlayStyle::Mode mode_ = OverlayStyle::Mode::Image;
    std::optional<Rect> clip_;
    float clipRadius_ = 0;
    /// (a, b, c) keeps the points with a x + b y + c >= 0.
    std::array<Vec3, 2> sides_;
    std::size_t sideCount_ = 0;
};

}  // namespace oncoming
