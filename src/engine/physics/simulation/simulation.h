// The physics library's world and what is in it. Nothing outside this module includes this folder.
#pragma once

#include <array>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/base/math.h"
#include "engine/scene/layers.h"

namespace oncoming {

class BodyProxy;
class Collider;
class ColliderProxy;

/// Metres. What code moves further than this in one step has jumped there: it pushes nothing, and is not interpolated.
inline constexpr float kLongestGlide = 3;

struct Simulation {
    /// Which pairs are worth a closer look: only those of a moving body with another or with an obstacle.
    enum Group { kBodies = 1, kObstacles = 2, kCastsOnly = 4 };

    Simulation();
    ~Simulation();

    /// Throws without an engine.
    [[nodiscard]] static Simulation& Current();

    /// The library's pools of contacts and pair algorithms, which the heap tops up when they run out.
    [[nodiscard]] static btDefaultCollisionConstructionInfo Pools();

    btDefaultCollisionConfiguration configuration{Pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<BodyProxy*> bodies;
    std::vector<ColliderProxy*> colliders;
    /// For each layer, the layers that it passes through everywhere.
    std::array<LayerMask, kLayerCount> ignoredByLayer{};
};

[[nodiscard]] inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
[[nodiscard]] inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}
[[nodiscard]] inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
[[nodiscard]] inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// Null for the joint shape of a body.
[[nodiscard]] inline Collider* ColliderOf(const btCollisionShape& shape) {
    return static_cast<Collider*>(shape.getUserPointer());
}
[[nodiscard]] inline Collider* ColliderOf(const btBroadphaseProxy& entry) {
    return ColliderOf(*static_cast<const btCollisionObject*>(entry.m_clientObject)->getCollisionShape());
}

}  // namespace oncoming
