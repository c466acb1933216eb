/*
 * Draws the hue bar and shade square from gradients, and keeps the picker's controls in step with
 * its colour. Input from the slider or the square goes through Pick, which stores the colour,
 * updates the controls through Show and then raises the event.
 */
#include "engine/widgets/controls/color_picker.h"

#include "engine/widgets/drawing/canvas_pen.h"

namespace oncoming {

void HueBar::Draw(CanvasPen& pen, Rect bounds) const {
    constexpr float kSectors = 6;
    for (float sector = 0; sector < kSectors; ++sector) {
        const Vec2 shares = Vec2(sector, sector + 1) / kSectors;
        const Vec2 x = bounds.min.x + shares * bounds.Size().x;
        // Sector 1 blends from hue 1/6 to hue 2/6.
        pen.DrawBox({{x[0], bounds.min.y}, {x[1], bounds.max.y}}, {},
                    {Color::FromHsv({shares[0], 1, 1}), Color::FromHsv({shares[1], 1, 1}), kRight});
    }
}

void ShadeSquare::Draw(CanvasPen& pen, Rect bounds) const {
    pen.DrawBox(bounds, {}, {kWhite, color, kRight});
    // Black fades out upward over the saturation gradient, which gives the value axis.
    pen.DrawBox(bounds, {}, {kBlack, kClear, kUp});
}

void ColorPicker::Awake() {
    Control::Awake();
    darkensWhenPressed = hue->darkensWhenPressed = false;
    hue->onValueChanged.AddListener(this, [this](float value) { Pick({value, hsv_.y, hsv_.z}); });
    Show();
}

void ColorPicker::SetColor(Color color) {
    const Vec3 hsv = color.ToHsv();
    // A grey has zero saturation, so the earlier hue is kept.
    hsv_ = {hsv.y > 0 ? hsv.x : hsv_.x, hsv.y, hsv.z};
    color_ = color;
    Show();
    onColorChanged.Invoke(color_);
}

void ColorPicker::OnPointerDown(const PointerEvent& event) {
    if (!square->GetObject().Require<Widget>().WorldBounds().Contains(event.position)) return;
    Control::OnPointerDown(event);
    OnDrag(event);
}

void ColorPicker::OnDrag(const PointerEvent& event) {
    const Vec2 share = square->GetObject().Require<Widget>().ShareAt(event.position);
    // Clamping lets a drag leave the square and follow its edge.
    if (IsPressed()) Pick({hsv_.x, Clamp01(share.x), Clamp01(share.y)});
}

void ColorPicker::Pick(Vec3 hsv) {
    hsv_ = hsv;
    color_ = Color::FromHsv(hsv);
    Show();
    onColorChanged.Invoke(color_);
}

void ColorPicker::Show() {
    const Vec2 shade(hsv_.y, hsv_.z);
    square->color = Color::FromHsv({hsv_.x, 1, 1});
    marker->layout.anchors = Rect{shade, shade};
    // With a notification, this would call Pick again.
    hue->SetValueWithoutNotify(hsv_.x);
}

}  // namespace oncoming
