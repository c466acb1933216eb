/*
 * While the object is ours its targets follow its own pose and are streamed; otherwise Update
 * draws it towards the last targets received, the position by a spring and the rotation by Slerp.
 */
#include "game/online/cars/smoothstep_car_sync.h"

namespace oncoming {

void SmoothstepCarSync::Awake() {
    view_ = GetObject().Require<NetworkView>();
    view_->Observe(*this);
    TargetOwnPose();
}

void SmoothstepCarSync::Update() {
    if (view_->IsMine()) return TargetOwnPose();

    // One step of a critically damped spring.
    Object& object = GetObject();
    const float seconds = Time::DeltaTime();
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * seconds);
    // With smoothTime 0.1 the frequency is 20: a 1 m gap, starting at rest with a step of 0.05 s,
    // has drift 1 and decay 0.37, so (1 + 1) * 0.37 = 0.74 m remains.
    const Vec3 gap = object.Position() - targetPosition_;
    const Vec3 drift = (velocity_ + frequency * gap) * seconds;
    velocity_ = (velocity_ - frequency * drift) * decay;
    object.SetPose(targetPosition_ + (gap + drift) * decay,
                   Slerp(object.Rotation(), targetRotation_, turnRate * seconds));
}

void SmoothstepCarSync::TargetOwnPose() {
    targetPosition_ = GetObject().Position();
    targetRotation_ = GetObject().Rotation();
}

void SmoothstepCarSync::WriteStream(StreamWriter& stream) {
    stream.Write(targetPosition_);
    stream.Write(targetRotation_);
}

void SmoothstepCarSync::ReadStream(StreamReader& stream) {
    const auto position = stream.Read<Vec3>();
    const auto rotation = stream.Read<Quat>();
    stream.ExpectEnd();
    targetPosition_ = position;
    targetRotation_ = glm::normalize(rotation);
}

}  // namespace oncoming
