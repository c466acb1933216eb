// Picks a colour by its hue on a bar and its saturation and value on a square.
#pragma once

#include "engine/widgets/controls/slider.h"
#include "engine/widgets/graphic.h"

namespace oncoming {

/// Every hue, from left to right.
class HueBar final : public Graphic {
public:
    void Draw(CanvasPen& pen, Rect bounds) const override;
};

/// Saturation grows to the right and value upward; the top right corner has the graphic's colour.
class ShadeSquare final : public Graphic {
public:
    void Draw(CanvasPen& pen, Rect bounds) const override;
};

class ColorPicker final : public Control, public DragHandler {
public:
    Ref<ShadeSquare> square;
    /// A child of the square.
    Ref<Widget> marker;
    Ref<Slider> hue;
    Event<Color> onColorChanged;

    [[nodiscard]] Color GetColor() const { return color_; }
    /// Raises the event also for the colour that it has already.
    void SetColor(Color color);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Awake() override;
    void Pick(Vec3 hsv);
    void Show();

    Color color_ = kWhite;
    /// Kept beside the colour, because a grey does not tell its hue.
    Vec3 hsv_{0, 0, 1};
};

}  // namespace oncoming
