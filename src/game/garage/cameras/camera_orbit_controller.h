// Circles the shown car: by the player's drag, and slowly by itself.
#pragma once

#include "engine/scene/behaviour.h"

namespace oncoming {

class CameraOrbitController : public Component {
public:
    float orbitSpeed = 15;  ///< Degrees a second for each pixel of drag.
    float distance = 7;
    /// Degrees below and above the level.
    float minPitch = 0;
    float maxPitch = 45;
    float xOffset = 0;
    float pitch = 0;
    float yaw = 0;
    Ref<Object> target;

    /// Takes the pitch and yaw of that object.
    void TurnLike(const Object& other);
    void RotateAroundTarget(float deltaX, float deltaY);

private:
    void Start() override { TurnLike(GetObject()); }
    void Update() override;
};

}  // namespace oncoming
