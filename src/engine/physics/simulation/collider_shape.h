// A collider's shape at its final size, with the geometry that it points into.
#pragma once

#include <memory>

#include "engine/physics/simulation/simulation.h"

namespace oncoming {

struct MeshData;

class ColliderShape {
public:
    Vec3 offset;  ///< From the object's origin, along its axes.
    std::vector<Vec3> corners;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

[[nodiscard]] std::unique_ptr<ColliderShape> MakeBoxShape(Vec3 size, Vec3 center);
[[nodiscard]] std::unique_ptr<ColliderShape> MakeMeshShape(const MeshData& mesh, Vec3 scale);

}  // namespace oncoming
