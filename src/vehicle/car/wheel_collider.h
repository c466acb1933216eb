// One wheel: a spring and damper that feel for the road along a ray, and a tyre that grips it.
#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace oncoming {

/// Something that steers and rises with a wheel but does not spin, such as a brake caliper.
class WheelSupport : public Component {
public:
    /// Front wheels only: the turn of the steering, in the car's space.
    virtual void ChangeRotation(Quat wheelRotation) = 0;
    /// Metres by which the hub is above its place at rest.
    virtual void FollowSpring(float lift) = 0;
};

/// Its object is a child of the car, `kHubDrop` above the hub of the car at rest. Moving that object sets the ride
/// height, turning it about z the camber, and scaling it the wheel's size.
class WheelCollider : public Component {
public:
    static constexpr float kHubDrop = 0.05f;

    /// What the car asks of a wheel for one step.
    struct Demand {
        float mass = 0;        ///< kg that it carries at rest.
        float grip = 0;        ///< Coefficient of friction.
        float steerAngle = 0;  ///< Degrees.
        float drive = 0;       ///< Newtons forwards.
        float brake = 0;       ///< Newtons against the rolling.
    };

    /// World space.
    struct Push {
        Vec3 spring;
        Vec3 along;
        Vec3 across;
    };

    /// How the wheel meets the road.
    struct Contact {
        bool grounded = false;
        Vec3 point;
        Vec3 normal = kUp;
        float rollingSpeed = 0;  ///< m/s
        float sideSpeed = 0;     ///< m/s
    };

    float radius = 0.32f;
    float width = 0.22f;
    bool driven = false;
    LayerMask excludedLayers = 0;
    Ref<Object> wheelModel;
    Ref<WheelSupport> supportController;

    // How it looks and sounds; set by the car.
    float shownSteerAngle = 0;
    float wheelspin = 0;  ///< 0..1
    bool locked = false;

    /// Feels for the road and gives the forces of this step.
    Push Step(const RigidBody& body, const Demand& demand);

    [[nodiscard]] const Contact& Road() const { return contact_; }
    [[nodiscard]] bool IsFront() const { return GetObject().LocalPosition().z > 0; }
    [[nodiscard]] float ScaledRadius() const { return radius * GetObject().LocalScale().y; }
    /// 0 at rest or compressed, 1 when hanging free.
    [[nodiscard]] float Droop() const;
    /// 0..1: how hard the tyre is scrubbing, for smoke, marks and squeal.
    [[nodiscard]] float Skid() const;

protected:
    void Update() override;

private:
    /// Newtons.
    float StepSpring(const RigidBody& body, float mass);

    Contact contact_;
    float lift_ = 0;
    float shownLift_ = 0;
    float spin_ = 0;  ///< Degrees.
};

}  // namespace oncoming
