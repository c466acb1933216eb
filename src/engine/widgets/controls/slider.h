// A control that picks a number by a handle on a level track.
#pragma once

#include "engine/widgets/controls/control.h"

namespace oncoming {

class Slider final : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// The handle is a child of the track; the fill, if any, stretches from the left of its own parent.
    Ref<Widget> track;
    Ref<Widget> fill;
    Ref<Widget> handle;
    Event<float> onValueChanged;
    Event<> onReleased;

    [[nodiscard]] float Value() const { return value_; }
    /// Kept within the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { SetValueWithoutNotify(value_); }

    float value_ = 0;
};

}  // namespace oncoming
