// Tells a self-centring slider whether its object's control is held.
#pragma once

#include "engine/widgets/controls/move_slider_to_target.h"

namespace oncoming {

class SliderGrip : public Component {
private:
    void Update() override { Report(GetObject().Require<Control>().IsPressed()); }
    void OnDisable() override { Report(false); }

    void Report(bool held) {
        if (auto* driver = GetObject().Get<MoveSliderToTarget>()) driver->touchingSlider = held;
    }
};

}  // namespace oncoming
