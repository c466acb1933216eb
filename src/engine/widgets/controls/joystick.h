// An on-screen stick that springs back to its middle.
#pragma once

#include "engine/widgets/controls/control.h"

namespace oncoming {

class Joystick final : public Control, public DragHandler {
public:
    Ref<Widget> handle;
    /// 1 for an axis that it moves along, 0 for one that it does not.
    Vec2 axes{1, 1};

    /// No longer than 1; zero at rest.
    [[nodiscard]] Vec2 Direction() const { return direction_; }
    [[nodiscard]] float Horizontal() const { return direction_.x; }
    [[nodiscard]] float Vertical() const { return direction_.y; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnDisable() override { Lean({}); }
    void Lean(Vec2 direction);
    /// How far the handle can go from the middle.
    [[nodiscard]] Vec2 Travel() const;

    Vec2 direction_;
};

}  // namespace oncoming
