// Moves the field of view of two cameras toward a target at a steady rate.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

class SmoothFieldOfView : public Component {
public:
    Ref<Camera> camera3;
    Ref<Camera> mainCamera;
    float targetField = 0;
    float fieldNow = 50;
    float speed = 1;  ///< Degrees a second.

protected:
    void Update() override {
        fieldNow = MoveTowards(fieldNow, targetField, speed * Time::DeltaTime());
        for (const Ref<Camera>& camera : {camera3, mainCamera}) {
            if (camera) camera->fieldOfView = fieldNow;
        }
    }
};

}  // namespace oncoming
