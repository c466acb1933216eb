// Lets the simulation move an object. Between steps the object is shown at an interpolated pose.
#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace oncoming {

class BodyProxy;

/// To place a body, set its object's pose. Inside a physics step that pose is exact, and a short move is interpolated.
class RigidBody : public Component {
public:
    explicit RigidBody(float mass = 1, Vec3 centerOfMass = {});
    ~RigidBody() override;

    Vec3 velocity;         ///< m/s, of the centre of mass.
    Vec3 angularVelocity;  ///< Radians a second.
    /// Moved only by code, which `velocity` then measures; it pushes others as if it had no end of mass.
    bool isKinematic = false;
    bool useGravity = true;
    /// World axes along which it cannot move, and about which it cannot turn.
    glm::bvec3 frozenPosition{false};
    glm::bvec3 frozenRotation{false};

    [[nodiscard]] float Mass() const { return mass_; }
    /// In the object's space.
    [[nodiscard]] Vec3 CenterOfMass() const { return centerOfMass_; }
    [[nodiscard]] Vec3 WorldCenterOfMass() const;
    /// kg m² about the object's own axes: that of a solid block around its colliders.
    [[nodiscard]] Vec3 Inertia() const;
    [[nodiscard]] Vec3 PointVelocity(Vec3 worldPoint) const;

    // Forces are in world space and act during the next step.
    void AddForce(Vec3 newtons) { force_ += newtons; }
    void AddTorque(Vec3 newtonMetres) { torque_ += newtonMetres; }
    void AddForceAtPosition(Vec3 newtons, Vec3 worldPoint);
    void AddImpulse(Vec3 newtonSeconds) { velocity += newtonSeconds / mass_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BodyProxy;

    std::unique_ptr<BodyProxy> proxy_;
    float mass_;
    Vec3 centerOfMass_;
    Vec3 force_;
    Vec3 torque_;
};

}  // namespace oncoming
