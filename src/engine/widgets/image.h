// A sprite, an icon or a plain box in a widget's rectangle.
#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/graphic.h"

namespace oncoming {

/// Shows `sprite` if there is one, else `icon`, else a box; each in `color`.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        /// As large as fits in whole. Without a sprite or icon, nothing is drawn.
        Contain,
        /// As small as fills the rectangle; the rest is cut off.
        Cover,
    };
    /// From the left, from the bottom, or clockwise.
    enum class Fill { Whole, Horizontal, Vertical, Radial };

    Sprite sprite;
    /// A name of the icon font, such as "arrow-left".
    std::string icon;
    Fit fit = Fit::Stretch;
    float cornerRadius = 0;
    float outlineWidth = 0;
    Color outlineColor = kWhite;
    /// Blends from `color` to this along `fadeDirection`.
    std::optional<Color> fadeTo;
    Vec2 fadeDirection{0, 1};

    Fill fill = Fill::Whole;
    float fillAmount = 1;
    /// Of a radial fill: degrees clockwise from the top at which it starts, and that it covers when full.
    float fillStart = 0;
    float fillSweep = 360;
    /// The whole shape is first drawn in this colour.
    Color unfilledColor = kClear;

    void Draw(CanvasPen& pen, Rect bounds) const override;

private:
    /// `track` replaces every colour.
    void DrawShare(CanvasPen pen, Rect bounds, float share, std::optional<Color> track) const;
    void DrawShape(CanvasPen pen, Rect bounds, std::optional<Color> track) const;
};

/// A picture of an icon of the icon font on a clear ground, for where a sprite is wanted.
[[nodiscard]] Sprite IconSprite(const std::string& name, Color color = kWhite, int pixelSize = 96);

}  // namespace oncoming
