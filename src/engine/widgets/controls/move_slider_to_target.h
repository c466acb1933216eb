// Lets a slider return to its resting value while nobody holds it.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/controls/slider.h"

namespace oncoming {

class MoveSliderToTarget : public Component {
public:
    Ref<Slider> slider;
    float target = 0.5f;
    float speed = 1;  ///< A second.
    bool touchingSlider = false;

    void onTouched() { touchingSlider = true; }
    void onRelease() { touchingSlider = false; }

protected:
    void Update() override {
        if (slider && !touchingSlider)
            slider->SetValue(MoveTowards(slider->Value(), target, speed * Time::DeltaTime()));
    }
};

}  // namespace oncoming
