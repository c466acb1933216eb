// A drivable car: takes a driver's input and pushes its rigid body through its wheels.
#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/base/run.h"
#include "vehicle/car/drivetrain.h"
#include "vehicle/car/handling.h"
#include "vehicle/car/nitro_tank.h"
#include "vehicle/car/wheel_collider.h"

namespace oncoming {

BOOST_DEFINE_ENUM_CLASS(Indicators, Off, Right, Left, All)

/// The switches of a car that are not part of driving it.
struct CarSwitches {
    bool engineRunning = true;
    bool lowBeam = true;
    bool highBeam = false;
    Indicators indicators = Indicators::Off;
};

/// Its object also carries the `RigidBody`, and has the `WheelCollider`s as children.
class CarController : public Component {
public:
    /// The car that the local player is driving, if any.
    static inline PerRun<Ref<CarController>> activePlayerVehicle;

    PerformanceLimits limits;
    CarSwitches switches;
    Drivetrain drivetrain;
    bool usesNitro = true;
    /// In the car's space.
    Vec3 driverEye{-0.35f, 1.1f, -0.1f};

    /// Whether this device may drive it. Without that, and without one of the switches below, it is parked.
    bool canControl = true;
    /// Each of these makes the car follow `ownInput` in place of the player's controls. They belong to different
    /// callers: whoever borrows the car for a moment, whoever ends its drive, and a bot or the network.
    bool ignoreMainInputs = false;
    bool overrideInputs = false;
    bool externalController = false;
    DriverInput ownInput;

    /// What the car acted on in the last step. In reverse, `throttle` is still the pedal that drives it.
    [[nodiscard]] const DriverInput& Input() const { return input_; }
    /// km/h, never negative.
    [[nodiscard]] float Speed() const { return speed_; }
    [[nodiscard]] bool DriftingNow() const;
    [[nodiscard]] bool IsGrounded() const;
    [[nodiscard]] const NitroTank& Nitro() const { return nitro_; }
    [[nodiscard]] const Handling& Steering() const { return handling_; }
    [[nodiscard]] const std::vector<Ref<WheelCollider>>& Wheels() const { return wheels_; }
    [[nodiscard]] RigidBody& Body() const { return *body_; }
    /// The steering input that bends the car's path by `curvature` (1/m, positive to the right) at its present speed.
    [[nodiscard]] float SteerFor(float curvature) const;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    /// What the four wheels do to the body, about its centre of mass.
    struct Forces {
        Vec3 force;
        Vec3 torque;
        Vec3 across;  ///< The part of `force` that the tyres give sideways.
    };

    [[nodiscard]] DriverInput TakeInput(float forwardSpeed);
    [[nodiscard]] float StepEngine(float forwardSpeed);
    [[nodiscard]] float BrakeForce() const;
    [[nodiscard]] Forces StepWheels(float push);
    void AddAirAndNitro(Forces& forces, float forwardSpeed) const;
    void AddAssistance(Forces& forces) const;
    void RightItselfWhenStuck();

    Ref<RigidBody> body_;
    std::vector<Ref<WheelCollider>> wheels_;
    DriverInput input_;
    Handling handling_;
    NitroTank nitro_;
    float wheelbase_ = 0;
    float speed_ = 0;
    float wheelspin_ = 0;
    float secondsUpset_ = 0;
};

}  // namespace oncoming
