// The engine and its automatic gearbox, from the pedal to the push on the road.
#pragma once

namespace oncoming {

inline constexpr float kKmhPerMetreASecond = 3.6f;

/// What a car's upgrades allow it.
struct PerformanceLimits {
    float speed = 200;   ///< km/h
    float torque = 250;  ///< N m at the crank
    float brake = 4000;  ///< N m at the wheels
};

class Drivetrain {
public:
    static constexpr int kGearCount = 6;
    static constexpr float kIdleRpm = 900;
    static constexpr float kLimitRpm = 7500;

    /// What the engine is under during one step.
    struct Load {
        float speed = 0;      ///< m/s along the car
        float throttle = 0;   ///< 0..1
        float wheelspin = 0;  ///< 0..1; at 1 the engine revs freely
    };

    /// 1 forwards, -1 in reverse.
    int direction = 1;

    /// Advances revs and gears by a physics step and gives the push in newtons, negative in reverse.
    float Step(const PerformanceLimits& limits, const Load& load);
    /// Takes on the gear of the car that this one copies.
    void ForceGear(int gear, bool changing);

    [[nodiscard]] float Rpm() const { return rpm_; }
    /// From 0.
    [[nodiscard]] int Gear() const { return gear_; }
    [[nodiscard]] bool IsChangingGear() const { return changeLeft_ > 0; }

    /// Newtons at full throttle just below the speed limit.
    [[nodiscard]] static float PushAtTopSpeed(const PerformanceLimits& limits);

private:
    void ChooseGear(const PerformanceLimits& limits, const Load& load);

    float rpm_ = kIdleRpm;
    int gear_ = 0;
    float changeLeft_ = 0;  ///< Seconds.
};

}  // namespace oncoming
