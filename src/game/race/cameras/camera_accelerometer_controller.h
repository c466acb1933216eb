// Swings the chase camera round the car as the device tilts, while the player steers by tilting.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "vehicle/camera/chase_camera.h"

namespace oncoming {

class CameraAccelerometerController : public Component {
public:
    float smoothness = 0.5f;
    float zOffset = -90;  ///< Degrees; this value gives no swing for a device held level.

    void Reset() { camera_->TPSYaw = 0; }

private:
    void Awake() override { camera_ = GetObject().Require<ChaseCamera>(); }

    void Update() override {
        const Vec2 gravity = Input::Tilt();
        if (!VehicleSettings::Chosen().tiltCamera || gravity == Vec2()) return Reset();
        const float target = zOffset - std::atan2(gravity.y, gravity.x) * kRadToDeg;
        camera_->TPSYaw = Lerp(camera_->TPSYaw, target, smoothness * Time::DeltaTime());
    }

    Ref<ChaseCamera> camera_;
};

}  // namespace oncoming
