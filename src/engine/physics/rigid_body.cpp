/*
 * Holds a body's motion and the forces gathered for it, and works out the effects of points away
 * from the centre of mass. Its `BodyProxy` exists only while the component is enabled.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation/body_proxy.h"
#include "engine/scene/object.h"

namespace oncoming {

RigidBody::RigidBody(float mass, Vec3 centerOfMass) : mass_(mass), centerOfMass_(centerOfMass) {}

RigidBody::~RigidBody() = default;

Vec3 RigidBody::WorldCenterOfMass() const {
    return GetObject().Position() + GetObject().TransformDirection(centerOfMass_);
}

// Without a proxy the mass stands in on each axis.
Vec3 RigidBody::Inertia() const { return proxy_ ? proxy_->Inertia() : Vec3(mass_); }

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
    return velocity + glm::cross(angularVelocity, worldPoint - WorldCenterOfMass());
}

void RigidBody::AddForceAtPosition(Vec3 newtons, Vec3 worldPoint) {
    force_ += newtons;
    // 10 N along y, 2 m out along x, adds 20 N m about z.
    torque_ += glm::cross(worldPoint - WorldCenterOfMass(), newtons);
}

void RigidBody::OnEnable() { proxy_ = std::make_unique<BodyProxy>(*this); }

void RigidBody::OnDisable() { proxy_.reset(); }

}  // namespace oncoming
