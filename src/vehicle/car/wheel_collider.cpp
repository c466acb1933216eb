#include "vehicle/car/wheel_collider.h"

#include "engine/base/time.h"
#include "engine/physics/casts.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {
namespace {

// Springs and dampers are given for each kilogram that they carry, so that every car rides alike.
constexpr float kStiffness = 110;
constexpr float kDamping = 11;
constexpr float kBumpStopStiffness = 500;
constexpr float kHardestPush = 7 * Physics::kGravity;
// Metres.
constexpr float kSag = Physics::kGravity / kStiffness;
constexpr float kBumpTravel = 0.07f;
constexpr float kRayHeadroom = 0.3f;

constexpr LayerMask kNotRoad = MaskOf(Layers::Vehicle, Layers::Traffic, Layers::Dravo);
/// Radians of slip at which a tyre has three quarters of its side grip.
constexpr float kSlipScale = 0.04f;
/// The share of a sideways creep that a tyre takes out in one step; more would make a slow car shiver.
constexpr float kCreepCorrection = 0.5f;
/// How much of the grip follows the load on the wheel. A real tyre's 1 makes a car nervous over crests.
constexpr float kLoadSensitivity = 0.35f;
/// How much of the side grip is lost at full drive or brake.
constexpr float kGripSharing = 0.25f;

// m/s.
constexpr float kQuietSideSpeed = 1.5f;
constexpr float kLoudSideSpeed = 6;
constexpr float kWheelspinSpeed = 14;
/// Of the rolling speed: this much sideways movement is an ordinary bend, not a skid.
constexpr float kQuietSlip = 0.06f;
constexpr float kShownLiftRate = 40;
/// Degrees a frame, beyond which spokes would seem to stand still or run backwards.
constexpr float kFastestShownSpin = 27;

}  // namespace

float WheelCollider::StepSpring(const RigidBody& body, float mass) {
    const Object& car = body.GetObject();
    const Ray ray{GetObject().Position() + car.Up() * (kRayHeadroom - kHubDrop), -car.Up()};
    const float restLength = kRayHeadroom + ScaledRadius();
    const auto hit = Physics::Raycast(ray, restLength + kSag, ~(excludedLayers | kNotRoad), &car);
    contact_.grounded = hit.has_value();
    lift_ = hit ? restLength - hit->distance : -kSag;
    if (!hit) return 0;

    contact_.point = hit->point;
    contact_.normal = hit->normal;
    const float closing = -glm::dot(body.PointVelocity(hit->point), hit->normal);
    const float spring = (lift_ + kSag) * kStiffness + std::max(lift_ - kBumpTravel, 0.0f) * kBumpStopStiffness;
    return mass * std::clamp(spring + closing * kDamping, 0.0f, kHardestPush);
}

WheelCollider::Push WheelCollider::Step(const RigidBody& body, const Demand& demand) {
    const float load = StepSpring(body, demand.mass);
    if (!contact_.grounded) return {};

    const Vec3 heading = body.GetObject().TransformDirection(Euler(0, demand.steerAngle, 0) * kForward);
    const Vec3 forward = Normalized(ProjectOnPlane(heading, contact_.normal));
    const Vec3 right = glm::cross(contact_.normal, forward);
    const Vec3 velocity = body.PointVelocity(contact_.point);
    contact_.rollingSpeed = glm::dot(velocity, forward);
    contact_.sideSpeed = glm::dot(velocity, right);

    const float grip = demand.grip * Lerp(demand.mass * Physics::kGravity, load, kLoadSensitivity);
    const float stopping = demand.mass / Time::kFixedStep;
    const float braking = std::clamp(-contact_.rollingSpeed * stopping, -demand.brake, demand.brake);
    const float along = std::clamp(demand.drive + braking, -grip, grip);

    const float slip = std::atan2(std::abs(contact_.sideSpeed), std::abs(contact_.rollingSpeed));
    const float sideGrip = grip * (1 - kGripSharing * (along / grip) * (along / grip));
    const float across =
        std::min(sideGrip * std::tanh(slip / kSlipScale), std::abs(contact_.sideSpeed) * stopping * kCreepCorrection);
    return {contact_.normal * load, forward * along, right * -std::copysign(across, contact_.sideSpeed)};
}

float WheelCollider::Droop() const { return Clamp01(-lift_ / kSag); }

float WheelCollider::Skid() const {
    if (!contact_.grounded) return 0;
    const float rolling = std::abs(contact_.rollingSpeed);
    const float scrub = std::abs(contact_.sideSpeed) + rolling * (locked ? 1 : -kQuietSlip);
    return std::max(wheelspin, InverseLerp(kQuietSideSpeed, kLoudSideSpeed, scrub));
}

void WheelCollider::Update() {
    if (VehicleSettings::onDisplay) return;
    const float treadSpeed = locked ? 0 : contact_.rollingSpeed + wheelspin * kWheelspinSpeed;
    const float turn = treadSpeed / ScaledRadius() * kRadToDeg * Time::DeltaTime();
    spin_ = Repeat(spin_ + std::clamp(turn, -kFastestShownSpin, kFastestShownSpin), 360);
    shownLift_ = Lerp(shownLift_, std::min(lift_, 2 * kBumpTravel), Approach(kShownLiftRate, Time::DeltaTime()));

    const Object& mount = GetObject();
    const Object& car = *mount.Parent();
    const Quat steering = Euler(0, shownSteerAngle, 0);
    if (wheelModel) {
        wheelModel->SetPose(mount.Position() + car.Up() * (shownLift_ - kHubDrop),
                            car.Rotation() * steering * mount.LocalRotation() * Euler(spin_, 0, 0));
    }
    if (!supportController) return;
    supportController->FollowSpring(shownLift_);
    if (IsFront()) supportController->ChangeRotation(steering);
}

}  // namespace oncoming
