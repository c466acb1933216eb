#include "vehicle/car/car_controller.h"

#include "engine/base/time.h"
#include "engine/physics/casts.h"
#include "vehicle/controls/player_controls.h"

namespace oncoming {
namespace {

/// m/s below which the brake pedal engages reverse, and the throttle first gear again.
constexpr float kStandstill = 0.8f;
/// m/s by which the wheels that spun at a launch have gripped.
constexpr float kGripSpeed = 10;
constexpr float kDriftAngle = 12;    ///< Degrees.
constexpr float kSlowestDrift = 20;  ///< km/h

// Accelerations, m/s².
constexpr float kBestLaunch = 10.5f;
constexpr float kNitroPush = 4.5f;
constexpr float kRollingDrag = 0.15f;
constexpr float kEngineBraking = 0.7f;
constexpr float kHandbraking = 7;
constexpr float kBestBraking = 20;
/// Brakes that would give this much on paper give half of the best; each upgrade helps a little less than the last.
constexpr float kHalfBraking = 7;
constexpr float kGreatestDownforce = 14;

constexpr float kAirDrag = 0.42f;  ///< N at 1 m/s
/// The air never takes more than this share of the push at the speed limit, so that every car gets there.
constexpr float kGreatestDragShare = 0.4f;
constexpr float kDownforce = 0.004f;  ///< m/s² at 1 m/s
/// m/s below the speed limit over which the nitro fades out.
constexpr float kNitroFade = 2;

/// Metres below the centre of mass at which the tyres push: enough to dive and lean, too little to roll over.
constexpr float kPitchLever = 0.42f;
constexpr float kRollLever = 0.3f;
/// Of the error in the rate of turn, a second.
constexpr float kYawCorrection = 9;
/// In a slide: the share of the engine's push that goes up in smoke, and of the tyres' scrub that the throttle undoes.
constexpr float kSlideWaste = 0.75f;
constexpr float kSlideCarry = 0.82f;
// In the air, for each radian and each radian a second.
constexpr float kLevelling = 14;
constexpr float kAirDamping = 4;

/// The height of the car's up vector below which it lies on its side or roof.
constexpr float kUpset = 0.5f;
constexpr float kLongestUpset = 2;  ///< Seconds.

}  // namespace

void CarController::Awake() {
    body_ = GetObject().Require<RigidBody>();
    for (WheelCollider* wheel : GetObject().GetAllInChildren<WheelCollider>()) wheels_.emplace_back(wheel);
    wheelbase_ = wheels_.at(0)->GetObject().LocalPosition().z - wheels_.back()->GetObject().LocalPosition().z;
    body_->useGravity = !VehicleSettings::onDisplay;
}

bool CarController::DriftingNow() const {
    return IsGrounded() && speed_ > kSlowestDrift && std::abs(handling_.SlipAngle()) > kDriftAngle;
}

bool CarController::IsGrounded() const {
    return std::ranges::any_of(wheels_, [](const auto& wheel) { return wheel->Road().grounded; });
}

float CarController::SteerFor(float curvature) const {
    const HandlingSpec& spec = HandlingOf(VehicleSettings::preset);
    return std::clamp(curvature / Handling::SharpestTurn(spec, speed_ / kKmhPerMetreASecond, wheelbase_), -1.0f, 1.0f);
}

void CarController::FixedUpdate() {
    RigidBody& body = *body_;
    body.useGravity = !VehicleSettings::onDisplay;
    if (VehicleSettings::onDisplay) body.velocity = body.angularVelocity = {};
    if (VehicleSettings::onDisplay || body.isKinematic) return;

    const Vec3 velocity = GetObject().InverseTransformDirection(body.velocity);
    speed_ = glm::length(velocity) * kKmhPerMetreASecond;
    input_ = TakeInput(velocity.z);
    handling_.Step(HandlingOf(VehicleSettings::preset), input_, {velocity, wheelbase_});
    nitro_.Step(usesNitro && input_.boost > 0 && drivetrain.direction > 0, Time::kFixedStep);

    Forces forces = StepWheels(StepEngine(velocity.z));
    AddAssistance(forces);
    AddAirAndNitro(forces, velocity.z);
    body.AddForce(forces.force);
    body.AddTorque(forces.torque);
    RightItselfWhenStuck();
}

DriverInput CarController::TakeInput(float forwardSpeed) {
    if (!VehicleSettings::mayMove) return {.brake = 1};
    if (ignoreMainInputs || overrideInputs || externalController) {
        if (canControl) drivetrain.direction = 1;
        return ownInput.Clamped();
    }
    if (!canControl) return {.brake = 1};

    DriverInput input = PlayerControls::Read();
    if (input.brake > input.throttle && forwardSpeed < kStandstill) drivetrain.direction = -1;
    if (input.throttle > input.brake && forwardSpeed > -kStandstill) drivetrain.direction = 1;
    if (drivetrain.direction < 0) std::swap(input.throttle, input.brake);
    return input;
}

float CarController::StepEngine(float forwardSpeed) {
    const float throttle = switches.engineRunning ? input_.throttle * (1 - input_.brake) : 0;
    const float push = drivetrain.Step(limits, {forwardSpeed, throttle, IsGrounded() ? wheelspin_ : 1});
    const float traction = kBestLaunch * body_->Mass();
    // Wheels that spin at a launch grip as the car gathers speed.
    const float launchSpin = drivetrain.Gear() == 0 ? InverseLerp(traction, 2 * traction, std::abs(push)) *
                                                          InverseLerp(kGripSpeed, 0, std::abs(forwardSpeed))
                                                    : 0;
    wheelspin_ = std::max(launchSpin, handling_.Slide() * throttle *
                                          InverseLerp(0, kDriftAngle, std::abs(handling_.SlipAngle())) * kSlideWaste);
    // Easing into the limit of traction, rather than cutting off at it, lets more torque always count for something.
    return traction * std::tanh(push / traction) * (1 - kSlideWaste * handling_.Slide());
}

float CarController::BrakeForce() const {
    const float onPaper = limits.brake / wheels_.front()->radius / body_->Mass();
    const float pedal = input_.brake * kBestBraking * onPaper / (onPaper + kHalfBraking);
    return body_->Mass() * (pedal + kRollingDrag + kEngineBraking * (1 - input_.throttle));
}

CarController::Forces CarController::StepWheels(float push) {
    const HandlingSpec& spec = HandlingOf(VehicleSettings::preset);
    const auto count = static_cast<float>(wheels_.size());
    // Every wheel shares the push, so that no layout spins out or scrabbles; only the driven ones show wheelspin.
    const WheelCollider::Demand shared{.mass = body_->Mass() / count,
                                       .grip = Lerp(spec.grip, spec.slidingGrip, handling_.Slide()),
                                       .drive = push / count,
                                       .brake = BrakeForce() / count};
    const Vec3 centre = body_->WorldCenterOfMass();
    const Vec3 up = GetObject().Up();
    Forces forces;
    for (const Ref<WheelCollider>& wheel : wheels_) {
        WheelCollider::Demand demand = shared;
        wheel->wheelspin = wheel->driven ? wheelspin_ : 0;
        wheel->locked = !wheel->IsFront() && input_.handbrake > 0;
        if (wheel->locked) demand.brake += demand.mass * kHandbraking * input_.handbrake;
        if (wheel->IsFront()) {
            demand.steerAngle = handling_.SteerAngle();
            wheel->shownSteerAngle = handling_.ShownSteerAngle();
        }
        const auto [spring, along, across] = wheel->Step(*body_, demand);
        const Vec3 arm = ProjectOnPlane(wheel->GetObject().Position() - centre, up);
        forces.force += spring + along + across;
        forces.across += across;
        forces.torque += glm::cross(arm, spring) + glm::cross(arm - up * kPitchLever, along) +
                         glm::cross(arm - up * kRollLever, across);
    }
    return forces;
}

void CarController::AddAssistance(Forces& forces) const {
    const RigidBody& body = *body_;
    const Vec3 up = GetObject().Up();
    if (!IsGrounded()) {
        forces.torque += (glm::cross(up, kUp) * kLevelling - body.angularVelocity * kAirDamping) * body.Inertia().z;
        return;
    }
    const float speedSquared = std::max(glm::dot(body.velocity, body.velocity), 1.0f);
    const float pathRate = glm::dot(glm::cross(body.velocity, forces.force / body.Mass()), up) / speedSquared;
    const float yawError = handling_.WantedYawRate(pathRate) - glm::dot(body.angularVelocity, up);
    forces.torque -= up * glm::dot(forces.torque, up) * handling_.Slide();
    forces.torque += up * yawError * kYawCorrection * body.Inertia().y;

    const Vec3 travel = Normalized(body.velocity);
    forces.force -= travel * glm::dot(forces.across, travel) * handling_.Slide() * input_.throttle * kSlideCarry;
}

void CarController::AddAirAndNitro(Forces& forces, float forwardSpeed) const {
    const RigidBody& body = *body_;
    const float limit = limits.speed / kKmhPerMetreASecond;
    const float speed = glm::length(body.velocity);
    const float drag = std::min(kAirDrag, kGreatestDragShare * Drivetrain::PushAtTopSpeed(limits) / (limit * limit));
    forces.force -= body.velocity * speed * drag;

    // Downforce acts only as the car goes light, which holds it to a crest without squashing its springs.
    float droop = 0;
    for (const auto& wheel : wheels_) droop += wheel->Droop() / static_cast<float>(wheels_.size());
    forces.force -= kUp * body.Mass() * droop * std::min(kDownforce * speed * speed, kGreatestDownforce);

    if (nitro_.IsBoosting() && IsGrounded()) {
        forces.force += GetObject().Forward() * body.Mass() * kNitroPush * Clamp01((limit - forwardSpeed) / kNitroFade);
    }
}

void CarController::RightItselfWhenStuck() {
    Object& car = GetObject();
    secondsUpset_ = car.Up().y < kUpset ? secondsUpset_ + Time::kFixedStep : 0;
    if (secondsUpset_ < kLongestUpset) return;
    car.SetPose(car.Position() + kUp, LookRotation(ProjectOnPlane(car.Forward(), kUp)));
    body_->velocity = body_->angularVelocity = {};
}

}  // namespace oncoming
