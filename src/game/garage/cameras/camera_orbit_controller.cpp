/*
 * Turns the object round its target by the player's input, or by a slow drift when there is none.
 */
#include "game/garage/cameras/camera_orbit_controller.h"

#include "game/core/input/input_manager.h"

namespace oncoming {
namespace {

constexpr float kIdleDegreesPerSecond = 3;

}  // namespace

void CameraOrbitController::TurnLike(const Object& other) {
    // A pitch of -10 degrees may be reported as 350, which DeltaAngle turns back into -10.
    pitch = DeltaAngle(0, other.EulerAngles().x);
    yaw = other.EulerAngles().y;
}

void CameraOrbitController::Update() {
    RotateAroundTarget(InputManager::MovemementByX.Value(), InputManager::MovemementByY.Value());
}

void CameraOrbitController::RotateAroundTarget(float deltaX, float deltaY) {
    const float seconds = Time::DeltaTime();
    if (deltaX == 0 && deltaY == 0) yaw += kIdleDegreesPerSecond * seconds;
    Turn(deltaX, deltaY, seconds);
    GetObject().SetPose(PositionAround(target->Position()), Rotation());
}

}  // namespace oncoming
