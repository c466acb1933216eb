// The steering, and the unseen hand that keeps a car pointing where its driver means it to, gripping or sliding.
#pragma once

#include "vehicle/controls/driver_input.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {

struct HandlingSpec {
    float grip;             ///< The tyres' coefficient of friction.
    float slidingGrip;      ///< The same, in a full slide.
    float cornering;        ///< m/s² sideways that full lock asks for.
    float slideAngle;       ///< Degrees between nose and travel in a full slide at full lock.
    bool slidesOnThrottle;  ///< Without it only the handbrake starts a slide.
};

[[nodiscard]] const HandlingSpec& HandlingOf(BehaviourPreset preset);

class Handling {
public:
    /// How the car moves, in its own space.
    struct Motion {
        Vec3 velocity;
        float wheelbase = 0;
    };

    void Step(const HandlingSpec& spec, const DriverInput& input, const Motion& motion);

    /// The input, eased as a hand would turn a wheel.
    [[nodiscard]] float Steer() const { return steer_; }
    /// Degrees by which the front tyres are turned.
    [[nodiscard]] float SteerAngle() const { return steerAngle_; }
    /// The same as it should look: in a slide the wheels point along the way that the car is going.
    [[nodiscard]] float ShownSteerAngle() const;
    /// Degrees by which the nose points to the right of the travel.
    [[nodiscard]] float SlipAngle() const { return slipAngle_; }
    /// 0 while gripping, 1 in a full slide.
    [[nodiscard]] float Slide() const { return slide_; }
    /// Radians a second at which the car should turn, given the rate at which its path does.
    [[nodiscard]] float WantedYawRate(float pathRate) const;

    /// 1/m: how sharply the path bends at full lock and that many m/s.
    [[nodiscard]] static float SharpestTurn(const HandlingSpec& spec, float speed, float wheelbase);

private:
    void StepSlide(const HandlingSpec& spec, const DriverInput& input, float speed);

    float steer_ = 0;
    float steerAngle_ = 0;
    float slipAngle_ = 0;
    float wantedSlipAngle_ = 0;
    float slide_ = 0;
    float steeredYawRate_ = 0;
};

}  // namespace oncoming
