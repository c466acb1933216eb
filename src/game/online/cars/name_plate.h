// Turns what floats above a car towards the camera, and grows it with distance so that it stays readable.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

class NamePlate : public Component {
public:
    float growthPerMetre = 0.09f;

private:
    void LateUpdate() override {
        if (!Camera::Main()) return;
        const Vec3 fromCamera = GetObject().Position() - Camera::Main()->GetObject().Position();
        GetObject().SetRotation(LookRotation(ProjectOnPlane(fromCamera, kUp)));
        GetObject().SetLocalScale(Vec3(1 + growthPerMetre * glm::length(fromCamera)));
    }
};

}  // namespace oncoming
