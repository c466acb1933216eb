/*
 * Turns a drag round the hub into an angle, which Steer gives as a share of full lock.
 */
#include "vehicle/controls/steering_wheel.h"

#include "engine/base/time.h"

namespace oncoming {
namespace {

constexpr float kCentringSpeed = 600;  ///< Degrees a second.

}  // namespace

void SteeringWheel::OnDrag(const PointerEvent& event) {
    const Vec2 reach = event.position - Vec2(GetObject().Position());
    // Taking the delta off gives the pointer's previous place, so this is the angle swept about
    // the hub.
    const float turn = SignedAngle(Vec3(reach - event.delta, 0), Vec3(reach, 0), -kForward);
    angle_ = std::clamp(angle_ + turn, -kFullLock, kFullLock);
}

void SteeringWheel::Update() {
    // From full lock this takes 100 / 600, or a sixth of a second.
    if (!IsPressed()) angle_ = MoveTowards(angle_, 0, kCentringSpeed * Time::DeltaTime());
    rim->SetLocalEulerAngles({0, 0, -angle_});
}

}  // namespace oncoming
