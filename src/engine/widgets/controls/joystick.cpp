/*
 * Turns the finger's place on the base into a direction of length 1 at most and moves the handle
 * to match.
 */
#include "engine/widgets/controls/joystick.h"

namespace oncoming {

void Joystick::OnPointerDown(const PointerEvent& event) {
    // Sets the pressed state that OnDrag checks, so it must come first.
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    Lean({});
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!IsPressed() || !IsLive()) return;
    const Widget& base = GetObject().Require<Widget>();
    const Vec2 pull = (base.ShareAt(event.position) - 0.5f) * base.Size() / Travel() * axes;
    // With a travel of 50, a pull of 25 units gives 0.5, and one of 100 gives 2, cut to 1.
    Lean(pull / std::max(glm::length(pull), 1.0f));
}

void Joystick::Lean(Vec2 direction) {
    direction_ = direction;
    if (handle) handle->SetOffset(direction * Travel());
}

Vec2 Joystick::Travel() const {
    // At least 1, since OnDrag divides by it.
    return glm::max((GetObject().Require<Widget>().Size() - (handle ? handle->Size() : Vec2())) * 0.5f, 1.0f);
}

}  // namespace oncoming
