// What stands for a live rigid body in the simulation, and keeps its object's pose in step with it.
#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/simulation.h"

namespace oncoming {

class BodyProxy {
public:
    explicit BodyProxy(RigidBody& body);
    BodyProxy(const BodyProxy&) = delete;
    ~BodyProxy();

    /// Null while the body is not live.
    [[nodiscard]] static BodyProxy* Of(const RigidBody& body) { return body.proxy_.get(); }

    /// Lets go of the colliders; the next step gathers them afresh.
    void Disassemble();
    [[nodiscard]] Vec3 Inertia() const { return inertia_; }
    /// m/s; 0 for a kinematic body.
    [[nodiscard]] float SimulatedSpeed() const { return simulated_ ? simulated_->getLinearVelocity().length() : 0; }

    // A step, in order.
    void BeginStep();
    void Load();
    void ApplyForces();
    void Store();
    void Interpolate(float share);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void Assemble();
    /// Takes over whatever code has made of the object's pose since `Show`.
    void AdoptObjectPose(bool mayGlide);
    void Show(const Pose& pose);

    Simulation& simulation_ = Simulation::Current();
    RigidBody& body_;
    std::vector<ColliderProxy*> carried_;
    std::unique_ptr<btCompoundShape> shape_;
    std::unique_ptr<btRigidBody> simulated_;  ///< Null while kinematic.
    Vec3 inertia_;
    Pose previous_;
    Pose current_;
    Pose shown_;
};

}  // namespace oncoming
