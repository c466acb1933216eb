// Finds the points of a surface that have given texture coordinates.
#pragma once

#include <span>

#include "engine/physics/collider.h"

namespace oncoming {

namespace MeshOperators {

struct TrianglePosNorm {
    Vec3 position;  ///< In the world.
    Vec3 normal;    ///< In the mesh's space, and not of unit length.
};

/// The first triangle that holds a point decides. A point on none gives zeros; empty colliders are skipped.
[[nodiscard]] std::vector<TrianglePosNorm> UvTo3D(std::span<const Vec2> points,
                                                  std::span<const Ref<MeshCollider>> colliders);

}  // namespace MeshOperators

}  // namespace oncoming
