/*
 * Couples a rigid body's object and settings to a Bullet body that is built on demand. Within a
 * step, the object's pose and the body's velocity go in through Load and the solver's results come
 * back through Store; Interpolate then shows a blend of the last two poses. Three poses are kept:
 * where the step began, where it ended, and what was last shown, so that a pose set by other code
 * can be told from one written here. Disassemble drops the Bullet body, and the next Load of a
 * body that is not kinematic builds it again.
 */
#include "engine/physics/simulation/body_proxy.h"

#include "engine/base/time.h"
#include "engine/physics/casts.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/scene/object.h"

namespace oncoming {
namespace {

/// Low, so that a body glances off what it hits.
constexpr float kFriction = 0.2f;

// Bullet scales motion on each axis by such a factor: frozen (true, false, false) gives (0, 1, 1).
btVector3 FreedomOf(glm::bvec3 frozen) { return ToBullet(Vec3(glm::not_(frozen))); }

/// What is not a number must not get into the solver, where it would spread to every body.
btVector3 Checked(Vec3 v) { return ToBullet(IsFinite(v) ? v : Vec3()); }

}  // namespace

BodyProxy::BodyProxy(RigidBody& body) : body_(body), inertia_(body.Mass()) {
    previous_ = current_ = shown_ = {body.GetObject().Position(), body.GetObject().Rotation()};
    simulation_.bodies.push_back(this);
}

BodyProxy::~BodyProxy() {
    Disassemble();
    std::erase(simulation_.bodies, this);
}

void BodyProxy::Assemble() {
    Object& object = body_.GetObject();
    // Bullet takes a body's origin for its centre of mass, so the pieces are placed relative to
    // that point and not to the object's origin.
    const btTransform toBody = ToBullet(body_.WorldCenterOfMass(), object.Rotation()).inverse();
    shape_ = std::make_unique<btCompoundShape>(false);
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        ColliderProxy* proxy = ColliderProxy::Of(*collider);
        if (!proxy || collider->IsTrigger() || collider->GetObject().GetInParent<RigidBody>() != &body_) continue;
        proxy->SetCarrier(this);
        carried_.push_back(proxy);
        btCollisionShape* piece = proxy->Shape().shape.get();
        // A piece that is not convex, such as a triangle mesh, is still carried but adds nothing
        // to the joint shape.
        if (piece->isConvex()) shape_->addChildShape(toBody * proxy->Obstacle().getWorldTransform(), piece);
    }

    // Stands if no convex piece was added: a mass of 3 then gives (3, 3, 3).
    btVector3 inertia = ToBullet(Vec3(body_.Mass()));
    if (shape_->getNumChildShapes() > 0) shape_->calculateLocalInertia(body_.Mass(), inertia);
    inertia_ = FromBullet(inertia);
    simulated_ = std::make_unique<btRigidBody>(body_.Mass(), nullptr, shape_.get(), inertia);
    simulated_->setWorldTransform(toBody.inverse());
    simulated_->setUserPointer(&object);
    simulated_->setFriction(kFriction);
    // Must be set before addRigidBody, which would otherwise give the body the world's gravity.
    // Load sets it for each body instead.
    simulated_->setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Bullet runs the contact callback that smooths mesh contacts only for objects with this flag.
    simulated_->setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    simulated_->setActivationState(DISABLE_DEACTIVATION);
    simulation_.world.addRigidBody(simulated_.get(), Simulation::kBodies, Simulation::kBodies | Simulation::kObstacles);
}

void BodyProxy::Disassemble() {
    if (!simulated_) return;
    // The world points at the body, and the body at its shape, so they go in this order.
    simulation_.world.removeRigidBody(simulated_.get());
    simulated_.reset();
    shape_.reset();
    for (ColliderProxy* proxy : std::exchange(carried_, {})) proxy->SetCarrier(nullptr);
}

// With gliding, a position set 2 m from the step's start keeps that start, so the move is blended;
// one set 5 m away moves the start too and shows as a jump. Such a jump also stops a changed
// rotation from gliding, which is why position comes first.
void BodyProxy::AdoptObjectPose(bool mayGlide) {
    const Object& object = body_.GetObject();
    if (const Vec3 position = object.Position(); position != shown_.position) {
        mayGlide = mayGlide && glm::distance(position, previous_.position) < kLongestGlide;
        current_.position = position;
        if (!mayGlide) previous_.position = position;
    }
    if (const Quat rotation = object.Rotation(); rotation != shown_.rotation) {
        current_.rotation = rotation;
        if (!mayGlide) previous_.rotation = rotation;
    }
}

void BodyProxy::Show(const Pose& pose) {
    Object& object = body_.GetObject();
    object.SetPose(pose.position, pose.rotation);
    // Read back and not copied, so that rounding inside SetPose cannot pass for a change by other
    // code.
    shown_ = {object.Position(), object.Rotation()};
}

void BodyProxy::BeginStep() {
    // Comes before Show, which would overwrite what other code has set. Show then replaces the
    // blended pose with the simulated one.
    AdoptObjectPose(false);
    previous_ = current_;
    Show(current_);
}

void BodyProxy::Load() {
    AdoptObjectPose(true);
    // Marks the adopted pose as known. Otherwise Interpolate would adopt it again without gliding,
    // and a kinematic body would lose its blend.
    shown_ = {body_.GetObject().Position(), body_.GetObject().Rotation()};
    if (body_.isKinematic) {
        // After a jump both positions are equal, so the velocity is 0.
        body_.velocity = (current_.position - previous_.position) / Time::kFixedStep;
        return Disassemble();
    }
    if (!simulated_) Assemble();

    simulated_->setLinearFactor(FreedomOf(body_.frozenPosition));
    simulated_->setAngularFactor(FreedomOf(body_.frozenRotation));
    // The factors scale only later changes, so a velocity already present on a frozen axis is
    // removed here.
    simulated_->setLinearVelocity(Checked(body_.velocity) * simulated_->getLinearFactor());
    simulated_->setAngularVelocity(Checked(body_.angularVelocity) * simulated_->getAngularFactor());
    simulated_->setGravity({0, body_.useGravity ? -Physics::kGravity : 0, 0});
    simulated_->setCenterOfMassTransform(
        ToBullet(current_.position + current_.rotation * body_.CenterOfMass(), current_.rotation));
}

void BodyProxy::ApplyForces() {
    if (!simulated_) return;
    simulated_->applyCentralForce(Checked(body_.force_));
    simulated_->applyTorque(Checked(body_.torque_));
}

void BodyProxy::Store() {
    // Cleared for kinematic bodies too, so that forces do not pile up until the body is simulated
    // again.
    body_.force_ = body_.torque_ = {};
    if (!simulated_) return;
    const btTransform& pose = simulated_->getWorldTransform();
    const Quat rotation = glm::normalize(FromBullet(pose.getRotation()));
    Show({FromBullet(pose.getOrigin()) - rotation * body_.CenterOfMass(), rotation});
    current_ = shown_;
    body_.velocity = FromBullet(simulated_->getLinearVelocity());
    body_.angularVelocity = FromBullet(simulated_->getAngularVelocity());
    // A copy, because a collider that finds its scale changed takes the body apart.
    for (ColliderProxy* proxy : std::vector(carried_)) proxy->FollowObject();
}

void BodyProxy::Interpolate(float share) {
    // A pose set since the last Show replaces both ends of the blend, so it appears at once.
    AdoptObjectPose(false);
    Show({Lerp(previous_.position, current_.position, share), Slerp(previous_.rotation, current_.rotation, share)});
}

}  // namespace oncoming
