/*
 * Turns casts into queries on the current simulation and the library's answers into `RaycastHit`s.
 * A ray and a sphere take the same path: the length is capped, casts that cannot hit are refused,
 * and a filtered callback keeps the nearest collider that may be hit. A ray on a mesh then goes
 * back to the mesh's own data for texture coordinates and the side it met. `CollidersNear` asks
 * the broadphase instead, so it compares bounds and not shapes.
 */
#include "engine/physics/casts.h"

#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace oncoming::Physics {
namespace {

/// Longer casts lose too much precision.
constexpr float kLongestCast = 10000;

// Null is no target, so callers may pass on what `ColliderOf` returns without checking it.
bool IsTarget(const Collider* collider, LayerMask layers) {
    return collider && !collider->IsTrigger() && (layers & MaskOf(collider->GetObject().Layer()));
}

/// Narrows one of the library's nearest-hit callbacks to the colliders that a cast may hit.
template <class Nearest>
struct Filtered : Nearest {
    Filtered(Vec3 from, Vec3 to, LayerMask layers, const Object* ignored)
        : Nearest(ToBullet(from), ToBullet(to)), layers(layers), ignored(ignored) {}

    bool needsCollision(btBroadphaseProxy* candidate) const override {
        const Collider* collider = ColliderOf(*candidate);
        return IsTarget(collider, layers) && !(ignored && collider->GetObject().IsInside(*ignored));
    }

    // `length` must be that of the cast itself, because the library gives only a fraction of it:
    // 0.25 of a cast of 40 is a distance of 10.
    [[nodiscard]] RaycastHit HitOn(const btCollisionObject& target, float length) const {
        return {.collider = ColliderOf(*target.getCollisionShape()),
                .point = FromBullet(this->m_hitPointWorld),
                .normal = Normalized(FromBullet(this->m_hitNormalWorld)),
                .distance = this->m_closestHitFraction * length};
    }

    LayerMask layers;
    const Object* ignored;
};

struct NearestOnRay : Filtered<btCollisionWorld::ClosestRayResultCallback> {
    using Filtered::Filtered;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Written anew for every hit reported, so a nearer hit without shape info puts it back to
        // -1 and no triangle of a farther mesh lingers.
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return Filtered::addSingleResult(result, normalInWorldSpace);
    }

    int triangle = -1;
};

// Weights each corner's coordinate by the area between the point and the opposite edge. On corner
// 0 the other two areas are zero, which leaves exactly its coordinate. `point` must be in the
// mesh's own unscaled space.
Vec2 TextureCoordAt(const MeshData& mesh, const std::vector<Vec2>& uv, std::size_t triangle, Vec3 point) {
    if (uv.empty()) return {};
    // The remainder wraps round the triangle: for i = 2, the next two corners are 3 and 4, which
    // become 0 and 1.
    const auto corner = [&](std::size_t i) { return mesh.indices.at(3 * triangle + i % 3); };
    Vec2 weighted;
    float area = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const float opposite =
            glm::length(glm::cross(mesh.positions[corner(i + 1)] - point, mesh.positions[corner(i + 2)] - point));
        weighted += uv[corner(i)] * opposite;
        area += opposite;
    }
    // The cross products are twice the areas, which cancels out here. A triangle without area
    // would divide by zero, so it takes its first corner.
    return area > 0 ? weighted / area : uv[corner(0)];
}

// Not of unit length, since only the sign of its dot product is used. Corners (0,0,0), (1,0,0),
// (0,1,0) give (0,0,1).
Vec3 FrontOf(const MeshData& mesh, std::size_t triangle) {
    const auto corner = [&](std::size_t i) { return mesh.positions[mesh.indices.at(3 * triangle + i)]; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

// The last test refuses a zero direction, and also a cast so short that rounding far from the
// world's origin swallows it. A length that is not a number fails the first.
bool CanCast(const Ray& ray, float length) {
    return length > 0 && IsFinite(ray.origin) && IsFinite(ray.direction) && ray.At(length) != ray.origin;
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, const Object* ignored) {
    // An infinite `maxDistance` is therefore allowed and becomes 10000.
    const float length = std::min(maxDistance, kLongestCast);
    if (!CanCast(ray, length)) return std::nullopt;
    NearestOnRay nearest(ray.origin, ray.At(length), layers, ignored);
    Simulation::Current().world.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    if (!nearest.hasHit()) return std::nullopt;

    RaycastHit hit = nearest.HitOn(*nearest.m_collisionObject, length);
    // Only a mesh collider may get in here, as the cast to `MeshCollider` is unchecked.
    if (nearest.triangle >= 0) {
        // Undoing the pose leaves the scale in, since the shape was built with it. Dividing by it
        // gives mesh coordinates: 3 at a scale of 2 is vertex space 1.5.
        const Vec3 scaled =
            FromBullet(nearest.m_collisionObject->getWorldTransform().invXform(nearest.m_hitPointWorld));
        const MeshData& mesh = static_cast<const MeshCollider&>(*hit.collider).SharedMesh().Data();
        const auto triangle = static_cast<std::size_t>(nearest.triangle);
        const Vec3 point = scaled / hit.collider->GetObject().WorldScale();
        hit.textureCoord = TextureCoordAt(mesh, mesh.uv, triangle, point);
        hit.textureCoord2 = TextureCoordAt(mesh, mesh.uv2, triangle, point);
        // Both vectors are in the object's space. A ray along (0,0,-1) against a front of (0,0,1)
        // gives a negative product, so it met the front.
        hit.fromBehind =
            glm::dot(FrontOf(mesh, triangle), hit.collider->GetObject().InverseTransformDirection(ray.direction)) > 0;
    }
    return hit;
}

// No triangle is looked up, so texture coordinates and `fromBehind` keep their defaults.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                     const Object* ignored) {
    const float length = std::min(maxDistance, kLongestCast);
    if (!CanCast(ray, length)) return std::nullopt;
    const btSphereShape sphere(radius);
    Filtered<btCollisionWorld::ClosestConvexResultCallback> nearest(ray.origin, ray.At(length), layers, ignored);
    Simulation::Current().world.convexSweepTest(&sphere, ToBullet(ray.origin, {}), ToBullet(ray.At(length), {}),
                                                nearest);
    if (!nearest.hasHit()) return std::nullopt;
    return nearest.HitOn(*nearest.m_hitCollisionObject, length);
}

std::vector<Collider*> CollidersNear(Vec3 point, float reach, LayerMask layers) {
    struct Gatherer : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* candidate) override {
            found.push_back(ColliderOf(*candidate));
            return true;
        }
        std::vector<Collider*> found;
    } gatherer;
    Simulation::Current().broadphase.aabbTest(ToBullet(point - reach), ToBullet(point + reach), gatherer);
    // Layers, triggers and nulls are sorted out only here, as the gatherer takes whatever the
    // broadphase offers.
    std::erase_if(gatherer.found, [&](const Collider* collider) { return !IsTarget(collider, layers); });
    return gatherer.found;
}

}  // namespace oncoming::Physics
