/*
 * Each frame this eases a pitch, a yaw and a speed towards the car's, then sets the camera's pose
 * either on an arm behind the car or at the driver's eye. The player's orbit is added to that
 * heading and fades once left alone. FollowHeading runs before the placing because PlaceBehind
 * reads the car position and trailing speed that it refreshes. Clearing `placed_` makes the next
 * frame snap to the car instead of easing.
 */
#include "vehicle/camera/chase_camera.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/casts.h"
#include "vehicle/camera/camera_fit.h"

namespace oncoming {
namespace {

// Rates a second.
constexpr float kYawRate = 6;
constexpr float kPitchRate = 3;
constexpr float kSpeedRate = 3;
constexpr float kOrbitReturnRate = 4;
constexpr float kOrbitRest = 1;  ///< Seconds before the view swings back.

/// In a slide the camera keeps this much to the way that the car is going, which shows the car's flank.
constexpr float kTravelShare = 0.65f;
constexpr float kWidestSpeed = 220;  ///< km/h

// Metres.
constexpr float kLagPerKmh = 0.035f;
constexpr float kLongestLag = 0.6f;
constexpr float kPivotHeight = 1.1f;
constexpr float kAimAhead = 5;
constexpr float kClearance = 0.3f;
/// A car that is this far from where its speed would have taken it has been put there.
constexpr float kJump = 3;
constexpr float kNearBehind = 0.3f;
constexpr float kNearInSeat = 0.08f;

// Degrees; a positive pitch looks down.
constexpr Vec2 kOrbitPitch{-8, 45};
constexpr Vec2 kSeatPitch{-40, 15};
constexpr float kSeatTilt = 3;
constexpr float kSeatGlance = 5;

constexpr LayerMask kObstructions = ~MaskOf(Layers::Vehicle, Layers::Traffic, Layers::Dravo);

}  // namespace

void ChaseCamera::Awake() {
    active = this;
    camera_ = GetObject().Require<Camera>();
    mode_ = VehicleSettings::cameraMode;
}

void ChaseCamera::SetTarget(CarController& car) {
    if (target_ != &car) placed_ = false;
    target_ = CarController::activePlayerVehicle = car;
}

void ChaseCamera::NextMode() {
    // A number past the last mode gives no value, so the cycle starts again at TPS.
    mode_ = EnumFromNumber<CameraMode>(static_cast<int>(mode_) + 1).value_or(CameraMode::TPS);
    orbit_ = {};
    VehicleSettings::cameraMode = mode_;
    VehicleSettings::cameraModeChanged.Invoke(mode_);
}

void ChaseCamera::Orbit(Vec2 drag) {
    orbit_ += Vec2(-drag.y, drag.x) * VehicleSettings::Chosen().orbitSpeed;
    // Yaw is wrapped to within half a turn, so the view swings back the short way; pitch is
    // clamped when the camera is placed.
    orbit_.y = DeltaAngle(0, orbit_.y);
    secondsSinceOrbit_ = 0;
}

void ChaseCamera::LateUpdate() {
    if (!target_) return;
    if (Input::KeyPressed(Key::C)) NextMode();

    const float seconds = Time::DeltaTime();
    secondsSinceOrbit_ += seconds;
    if (secondsSinceOrbit_ > kOrbitRest) orbit_ = Lerp(orbit_, {}, Approach(kOrbitReturnRate, seconds));
    // Runs in the seat too, so the heading is already current when the mode changes to a view from
    // behind.
    FollowHeading(seconds);

    mode_ == CameraMode::FPS ? PlaceInSeat() : PlaceBehind();
    camera_->nearClip = mode_ == CameraMode::FPS ? kNearInSeat : kNearBehind;
    camera_->fieldOfView = Lerp(minimumFieldOfView, maximumFieldOfView, trailingSpeed_ / kWidestSpeed);
}

void ChaseCamera::FollowHeading(float seconds) {
    const Object& car = target_->GetObject();
    const Vec3 expected = lastCarPosition_ + target_->Body().velocity * seconds;
    lastCarPosition_ = car.Position();
    // The exchange stands first so that it runs every time: the first call after a reset snaps,
    // and later ones snap only on a jump.
    const bool snap = !std::exchange(placed_, true) || glm::distance(expected, lastCarPosition_) > kJump;
    const auto share = [&](float rate) { return snap ? 1 : Approach(rate, seconds); };

    const Vec3 angles = ToEuler(LookRotation(car.Forward()));
    heading_.x += DeltaAngle(heading_.x, angles.x) * share(kPitchRate);
    // With the car's yaw at 90 and a slip of 20 degrees, the travel is at 70 and the camera aims
    // for 77.
    heading_.y += DeltaAngle(heading_.y, angles.y - target_->Steering().SlipAngle() * kTravelShare) * share(kYawRate);
    trailingSpeed_ = Lerp(trailingSpeed_, target_->Speed(), share(kSpeedRate));
}

void ChaseCamera::PlaceBehind() {
    CameraSettingsItem fit;
    if (const Ref<CameraFit> car = CameraFit::activeVehicleCameraSettings) {
        fit = mode_ == CameraMode::TPS ? car->cameraSettings_TPS1 : car->cameraSettings_TPS2;
    }
    orbit_.x = std::clamp(orbit_.x, kOrbitPitch.x, kOrbitPitch.y);
    // Speeding up lets the car draw away and braking brings it closer: 10 km/h over the trailing
    // speed adds 0.35 m.
    const float lag = std::clamp((target_->Speed() - trailingSpeed_) * kLagPerKmh, -kLongestLag, kLongestLag);
    const Quat turn = Euler(heading_.x + orbit_.x, heading_.y + orbit_.y + TPSYaw, 0);
    const Vec3 pivot = lastCarPosition_ + kUp * kPivotHeight;
    const Vec3 arm = turn * Vec3(0, TPSHeight + fit.height - kPivotHeight, -(TPSDistance + fit.distance + lag));

    const Ray outwards{pivot, Normalized(arm)};
    // Sweeping a sphere rather than a ray stops the camera short of a wall by its radius.
    const auto wall = Physics::SphereCast(outwards, kClearance, glm::length(arm), kObstructions, &target_->GetObject());
    const Vec3 position = wall ? outwards.At(wall->distance) : pivot + arm;
    // The aim point doesn't depend on the wall, so a camera that is pulled in still looks at the
    // same spot.
    GetObject().SetPose(position, LookRotation(pivot + turn * kForward * kAimAhead - position) * Shake());
}

void ChaseCamera::PlaceInSeat() {
    const Ref<CameraFit> fit = CameraFit::activeVehicleCameraSettings;
    orbit_.x = std::clamp(orbit_.x, kSeatPitch.x, kSeatPitch.y);
    if (fit) orbit_.y = std::clamp(orbit_.y, fit->clampHorizontal.x, fit->clampHorizontal.y);

    const Object& car = target_->GetObject();
    const Handling& steering = target_->Steering();
    // At full right steer in a full slide with 20 degrees of slip, this gives 5 - 13 = -8 degrees,
    // towards the travel.
    const float glance = steering.Steer() * kSeatGlance * steering.Slide() - steering.SlipAngle() * kTravelShare;
    GetObject().SetPose(car.TransformPoint(target_->driverEye),
                        car.Rotation() * Euler(kSeatTilt + orbit_.x, orbit_.y + glance, 0) * Shake());
}

Quat ChaseCamera::Shake() const {
    if (!VehicleSettings::Chosen().cameraShake) return {};
    // Frequencies with no common beat, in radians a second.
    const glm::dvec3 waves = glm::sin(glm::dvec3(61, 47, 83) * Time::Now());
    // A maximum of 0.001 at half of `speedForFullShake` swings each axis by up to 0.18 degrees.
    return Euler(Vec3(waves) * maximumShake * 360.0f * Clamp01(target_->Speed() / speedForFullShake));
}

}  // namespace oncoming
