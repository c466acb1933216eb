// Circles the shown car: by the player's drag, and slowly by itself.
#pragma once

#include "engine/scene/behaviour.h"
#include "game/core/cameras/orbit.h"

namespace oncoming {

class CameraOrbitController : public Component, public Orbit {
public:
    Ref<Object> target;

    /// Takes the pitch and yaw of that object.
    void TurnLike(const Object& other);
    void RotateAroundTarget(float deltaX, float deltaY);

private:
    void Start() override { TurnLike(GetObject()); }
    void Update() override;
};

}  // namespace oncoming
