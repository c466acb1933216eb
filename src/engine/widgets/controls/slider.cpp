/*
 * Turns a place on the track into a number, and that number into the anchors of the fill and the
 * handle.
 */
#include "engine/widgets/controls/slider.h"

namespace oncoming {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounds before limiting, so the result stays within the range even if its ends are not whole.
    value_ = std::max(minValue, std::min(wholeNumbers ? std::nearbyint(value) : value, maxValue));
    const float share = InverseLerp(minValue, maxValue, value_);
    if (fill) fill->layout.anchors = Rect{{0, 0}, {share, 1}};
    if (handle) handle->layout.anchors = Rect{{share, 0.5f}, {share, 0.5f}};
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // OnDrag ignores a control that is not pressed, so this must come first.
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
    // Read before the base class clears it, so a press that was refused reports no release.
    const bool wasPressed = IsPressed();
    Control::OnPointerUp(event);
    if (wasPressed) onReleased.Invoke();
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsPressed()) SetValue(Lerp(minValue, maxValue, track->ShareAt(event.position).x));
}

}  // namespace oncoming
