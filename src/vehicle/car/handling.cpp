#include "vehicle/car/handling.h"

#include "engine/base/time.h"

namespace oncoming {
namespace {

constexpr float kFullLock = 36;  ///< Degrees.
// Of the whole travel, a second.
constexpr float kTurnInRate = 4.5f;
constexpr float kCentringRate = 8;
// Shares of a full slide, a second.
constexpr float kHandbrakeSlideRate = 5;
constexpr float kThrottleSlideRate = 1.3f;
constexpr float kRegripRate = 1.4f;
// m/s.
constexpr float kSlowestSlide = 4;
constexpr float kSlowestFullSlide = 10;
constexpr float kSlowestSlip = 2;
/// How quickly the slip angle that is aimed at follows the wheel: slowly enough that tapping a key holds a drift.
constexpr float kSlipAimRate = 2.6f;
/// Of the error in the slip angle, a second.
constexpr float kSlipCorrection = 5;
/// Degrees of slip that gripping tyres have in an ordinary bend.
constexpr float kOrdinarySlip = 5;
/// More than this of the throttle and the lock breaks the tail loose.
constexpr float kProvocation = 0.6f;

}  // namespace

const HandlingSpec& HandlingOf(BehaviourPreset preset) {
    static constexpr HandlingSpec kRealistic{.grip = 1.3f, .slidingGrip = 0.9f, .cornering = 9, .slideAngle = 25};
    static constexpr HandlingSpec kGrip{.grip = 1.8f, .slidingGrip = 1.3f, .cornering = 13, .slideAngle = 20};
    static constexpr HandlingSpec kDrift{
        .grip = 1.6f, .slidingGrip = 1.45f, .cornering = 11, .slideAngle = 40, .slidesOnThrottle = true};
    return preset == BehaviourPreset::Drift ? kDrift : preset == BehaviourPreset::Grip ? kGrip : kRealistic;
}

float Handling::SharpestTurn(const HandlingSpec& spec, float speed, float wheelbase) {
    return std::min(std::tan(kFullLock * kDegToRad) / wheelbase, spec.cornering / std::max(speed * speed, 1.0f));
}

void Handling::Step(const HandlingSpec& spec, const DriverInput& input, const Motion& motion) {
    const bool centring = (input.steer - steer_) * steer_ < 0;
    steer_ = MoveTowards(steer_, input.steer, (centring ? kCentringRate : kTurnInRate) * Time::kFixedStep);

    const float speed = std::hypot(motion.velocity.x, motion.velocity.z);
    const float curvature = steer_ * SharpestTurn(spec, speed, motion.wheelbase);
    steerAngle_ = std::atan(curvature * motion.wheelbase) * kRadToDeg;
    steeredYawRate_ = curvature * motion.velocity.z;

    const bool forwards = motion.velocity.z > 0 && speed > kSlowestSlip;
    slipAngle_ = forwards ? -std::atan2(motion.velocity.x, motion.velocity.z) * kRadToDeg : 0;
    StepSlide(spec, input, forwards ? speed : 0);
}

void Handling::StepSlide(const HandlingSpec& spec, const DriverInput& input, float speed) {
    const bool powered = spec.slidesOnThrottle && input.throttle > kProvocation;
    const bool sideways = std::abs(slipAngle_) > 2 * kOrdinarySlip;
    const float rate = input.handbrake > 0                                        ? kHandbrakeSlideRate
                       : powered && (sideways || std::abs(steer_) > kProvocation) ? kThrottleSlideRate
                                                                                  : -kRegripRate;
    slide_ = std::min(Clamp01(slide_ + rate * Time::kFixedStep), InverseLerp(kSlowestSlide, kSlowestFullSlide, speed));
    const float aim = steer_ * spec.slideAngle * slide_;
    wantedSlipAngle_ = Lerp(wantedSlipAngle_, aim, Approach(kSlipAimRate, Time::kFixedStep));
}

float Handling::ShownSteerAngle() const { return std::clamp(steerAngle_ - slipAngle_ * slide_, -kFullLock, kFullLock); }

float Handling::WantedYawRate(float pathRate) const {
    // The tyres steer a gripping car; only slip beyond the ordinary, as after a knock, is taken out.
    const float excess = slipAngle_ - std::clamp(slipAngle_, -kOrdinarySlip, kOrdinarySlip);
    const float gripping = steeredYawRate_ - excess * kDegToRad * kSlipCorrection * (1 - slide_);
    const float sliding = pathRate + (wantedSlipAngle_ - slipAngle_) * kDegToRad * kSlipCorrection;
    return Lerp(gripping, sliding, slide_);
}

}  // namespace oncoming
