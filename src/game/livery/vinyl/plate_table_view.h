// Turns the camera to look down on the plate table while that is shown.
#pragma once

#include "engine/scene/behaviour.h"

namespace oncoming {

class PlateTableView : public Component {
public:
    Ref<Object> turntable;
    Quat view;

private:
    void OnEnable() override {
        before_ = turntable->Rotation();
        turntable->SetRotation(view);
    }

    void OnDisable() override {
        if (turntable) turntable->SetRotation(before_);
    }

    Quat before_;
};

}  // namespace oncoming
