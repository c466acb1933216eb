// Asks what lies along a line. Colliders are where the last physics step left them; triggers are passed through.
#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace oncoming {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;       ///< That the ray, or the sphere's centre, has travelled.
    Vec2 textureCoord;        ///< For a ray on a mesh collider.
    Vec2 textureCoord2;       ///< The same, in the mesh's second set.
    bool fromBehind = false;  ///< A ray has met the back of a mesh's triangle.
};

namespace Physics {

inline constexpr float kGravity = 9.81f;

/// The nearest hit. Colliders on or below `ignored` are passed through.
[[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers,
                                                const Object* ignored = nullptr);
[[nodiscard]] std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                                   LayerMask layers = kAllLayers, const Object* ignored = nullptr);
/// The solid colliders whose bounds come within `reach` of the point along every axis.
[[nodiscard]] std::vector<Collider*> CollidersNear(Vec3 point, float reach, LayerMask layers);

}  // namespace Physics
}  // namespace oncoming
