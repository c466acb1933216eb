// An on-screen wheel that is turned by dragging round its hub, and centres itself when let go.
#pragma once

#include "engine/widgets/controls/control.h"

namespace oncoming {

class SteeringWheel final : public Control, public DragHandler {
public:
    /// The picture that turns.
    Ref<Object> rim;

    /// From -1 (left) to 1 (right).
    [[nodiscard]] float Steer() const { return angle_ / kFullLock; }

    void OnDrag(const PointerEvent& event) override;

private:
    static constexpr float kFullLock = 100;  ///< Degrees.

    void Update() override;

    float angle_ = 0;
};

}  // namespace oncoming
