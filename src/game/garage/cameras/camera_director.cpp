/*
 * Picks the live viewpoint of highest priority and moves the camera to it on an arc round the
 * subject, then sets the lens for the open panels and the screen's shape. With none live, it goes
 * on following the last one.
 */
#include "game/garage/cameras/camera_director.h"

namespace oncoming {
namespace {

constexpr float kGlideSeconds = 0.6f;
constexpr float kNudgeRate = 8;
constexpr float kReferenceAspect = 16.0f / 9;

}  // namespace

void CameraDirector::LateUpdate() {
    Ref<Viewpoint> best;
    for (const Ref<Viewpoint>& viewpoint : viewpoints) {
        // Between equal priorities the earlier in the list wins.
        if (viewpoint->IsLive() && (!best || viewpoint->priority > best->priority)) best = viewpoint;
    }
    if (best && best != current_) {
        // The glide starts from the present pose, so a change halfway through another glide makes
        // no jump. The first viewpoint is taken at once.
        from_ = OrbitOf(GetObject());
        progress_ = current_ ? 0 : 1;
        current_ = best;
    }
    if (current_) Follow(current_->GetObject());
    SetLens();
}

void CameraDirector::Follow(const Object& viewpoint) {
    progress_ = MoveTowards(progress_, 1, Time::DeltaTime() / kGlideSeconds);
    if (progress_ == 1) return GetObject().SetPose(viewpoint.Position(), viewpoint.Rotation());

    const float share = Eased(Ease::InOutSine, progress_);
    const Orbit to = OrbitOf(viewpoint);
    // Takes the short way round: from 350 to 10 degrees is a turn of 20, not -340.
    const Vec2 turn{DeltaAngle(from_.angles.x, to.angles.x), DeltaAngle(from_.angles.y, to.angles.y)};
    const Vec3 inward = Euler(Vec3(from_.angles + turn * share, 0)) * kForward;
    GetObject().SetPosition(subject->Position() - inward * Lerp(from_.distance, to.distance, share));
    GetObject().LookAt(Lerp(from_.focus, to.focus, share));
}

void CameraDirector::SetLens() {
    auto& camera = GetObject().Require<Camera>();
    Vec2 shift;
    for (const Ref<ViewNudge>& nudge : nudges) {
        if (nudge->IsLive()) shift += nudge->shift;
    }
    camera.lensShift = Lerp(camera.lensShift, shift, Approach(kNudgeRate, Time::DeltaTime()));
    const float widening = std::max(kReferenceAspect / camera.Aspect(), 1.0f);
    // Width goes with the tangent of half the angle. At 4:3 the widening is 1.33, which turns 34
    // degrees into about 44; screens wider than 16:9 keep 34.
    camera.fieldOfView = 2 * kRadToDeg * std::atan(widening * std::tan(kDegToRad * fieldOfView / 2));
}

CameraDirector::Orbit CameraDirector::OrbitOf(const Object& pose) const {
    const Vec3 inward = subject->Position() - pose.Position();
    const float distance = glm::length(inward);
    return {ToEuler(LookRotation(inward)), distance, pose.Position() + pose.Forward() * distance};
}

}  // namespace oncoming
