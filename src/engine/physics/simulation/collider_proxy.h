// What stands for a live collider in the simulation: the target of casts and triggers, and an obstacle to bodies.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/simulation/collider_shape.h"

namespace oncoming {

class ColliderProxy {
public:
    explicit ColliderProxy(Collider& collider);
    ColliderProxy(const ColliderProxy&) = delete;
    ~ColliderProxy();

    /// Null while the collider is not live.
    [[nodiscard]] static ColliderProxy* Of(const Collider& collider) { return collider.proxy_.get(); }

    [[nodiscard]] Collider& Owner() const { return collider_; }
    [[nodiscard]] const ColliderShape& Shape() const { return *shape_; }
    [[nodiscard]] btRigidBody& Obstacle() { return obstacle_; }

    /// Once a step: takes up the object's pose, and the speed at which it has moved there.
    void FollowObject();
    /// While a moving body carries the shape, this proxy is in nobody's way. Null ends that.
    void SetCarrier(BodyProxy* carrier);

private:
    void Reshape();
    void Enter();
    [[nodiscard]] btTransform ObjectPose() const;

    Simulation& simulation_ = Simulation::Current();
    Collider& collider_;
    std::unique_ptr<ColliderShape> shape_;
    btRigidBody obstacle_{0, nullptr, nullptr};
    BodyProxy* carrier_ = nullptr;
    Vec3 scale_;
    std::uint32_t poseVersion_ = 0;
    bool moving_ = false;
};

}  // namespace oncoming
