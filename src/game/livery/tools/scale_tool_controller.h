// The fine controls: sliders that grow or shrink the brush while they are held off 0, and a stick that nudges it.
#pragma once

#include "engine/widgets/controls/joystick.h"
#include "engine/widgets/controls/slider.h"
#include "game/livery/canvas/livery_creator.h"

namespace oncoming {

class ScaleToolController : public Component {
public:
    Ref<LiveryCreator> liveryCreator;
    float scaleSpeed = 1.5f;  ///< A second, at a slider's end.
    float moveSpeed = 0.05f;  ///< Canvas widths a second.
    /// Shows the brush's proportions and angle.
    Ref<Image> image;
    Ref<Slider> x, xy, y;
    Ref<Joystick> joystick;

    void ResetValue();

private:
    void Awake() override;
    void Update() override;
};

}  // namespace oncoming
