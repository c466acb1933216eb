/*
 * Keeps one Bullet collision object in step with a live collider. FollowObject is the regular
 * path: an unchanged pose version ends it early, a new pose moves the obstacle and gives it a
 * velocity, and a new scale goes to Reshape. Reshape and the destructor first take the carrying
 * body apart, because its joint shape points at the shape held here.
 */
#include "engine/physics/simulation/collider_proxy.h"

#include "engine/base/time.h"
#include "engine/physics/simulation/body_proxy.h"
#include "engine/scene/object.h"

namespace oncoming {

ColliderProxy::ColliderProxy(Collider& collider) : collider_(collider) {
    // Kinematic, so that contacts see its velocity; asleep, so that the library leaves that velocity alone.
    obstacle_.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    obstacle_.forceActivationState(ISLAND_SLEEPING);
    obstacle_.setUserPointer(&collider.GetObject());
    Reshape();
    simulation_.colliders.push_back(this);
}

ColliderProxy::~ColliderProxy() {
    if (carrier_) carrier_->Disassemble();
    simulation_.world.removeCollisionObject(&obstacle_);
    std::erase(simulation_.colliders, this);
}

void ColliderProxy::Reshape() {
    if (carrier_) carrier_->Disassemble();
    // On the first call, from the constructor, the obstacle is not in the world yet.
    if (shape_) simulation_.world.removeCollisionObject(&obstacle_);
    const Object& object = collider_.GetObject();
    scale_ = object.WorldScale();
    poseVersion_ = object.PoseVersion();
    shape_ = collider_.MakeShape(scale_);
    shape_->shape->setUserPointer(&collider_);
    obstacle_.setCollisionShape(shape_->shape.get());
    obstacle_.setWorldTransform(ObjectPose());
    Enter();
    // Makes the body gather its pieces afresh even if this collider was not among them, as when it
    // has just come to life.
    if (const auto* body = object.GetInParent<RigidBody>(); body && BodyProxy::Of(*body)) {
        BodyProxy::Of(*body)->Disassemble();
    }
}

void ColliderProxy::Enter() {
    // Carried colliders and triggers get a mask of 0, so the step forms no pairs with them.
    const bool inTheWay = !carrier_ && !collider_.IsTrigger();
    simulation_.world.addCollisionObject(&obstacle_, inTheWay ? Simulation::kObstacles : Simulation::kCastsOnly,
                                         inTheWay ? Simulation::kBodies : 0);
}

void ColliderProxy::SetCarrier(BodyProxy* carrier) {
    carrier_ = carrier;
    // Group and mask are fixed on entry, so a change means leaving and entering again.
    simulation_.world.removeCollisionObject(&obstacle_);
    Enter();
}

btTransform ColliderProxy::ObjectPose() const {
    const Object& object = collider_.GetObject();
    return ToBullet(object.Position() + object.TransformDirection(shape_->offset), object.Rotation());
}

void ColliderProxy::FollowObject() {
    const Object& object = collider_.GetObject();
    if (object.PoseVersion() == poseVersion_) {
        // Clears the velocity once, on the first call that finds the object at rest.
        if (std::exchange(moving_, false)) obstacle_.setLinearVelocity({0, 0, 0});
        return;
    }
    if (object.WorldScale() != scale_) return Reshape();

    poseVersion_ = object.PoseVersion();
    moving_ = true;
    const btTransform pose = ObjectPose();
    const btVector3 move = pose.getOrigin() - obstacle_.getWorldTransform().getOrigin();
    obstacle_.setLinearVelocity(move.length() < kLongestGlide ? move / Time::kFixedStep : btVector3(0, 0, 0));
    obstacle_.setWorldTransform(pose);
    // The world does not refresh the bounds of sleeping objects by itself.
    simulation_.world.updateSingleAabb(&obstacle_);
}

}  // namespace oncoming
