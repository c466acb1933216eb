/*
 * Builds Bullet shapes from box sizes and meshes, each returned with the buffers that it points
 * into, so a ColliderShape must outlive every use of its shape.
 */
#include "engine/physics/simulation/collider_shape.h"

#include "engine/render/mesh_data.h"

namespace oncoming {

std::unique_ptr<ColliderShape> MakeBoxShape(Vec3 size, Vec3 center) {
    auto box = std::make_unique<ColliderShape>();
    box->offset = center;
    // Bullet takes half extents: a size of (2, -4, 6) gives (1, 2, 3).
    box->shape = std::make_unique<btBoxShape>(ToBullet(glm::abs(size) / 2.0f));
    return box;
}

std::unique_ptr<ColliderShape> MakeMeshShape(const MeshData& mesh, Vec3 scale) {
    const int triangleCount = mesh.TriangleCount();
    if (triangleCount == 0) return MakeBoxShape({}, {});

    auto made = std::make_unique<ColliderShape>();
    for (const Vec3 position : mesh.positions) made->corners.push_back(position * scale);
    made->indices.assign(mesh.indices.begin(), mesh.indices.end());
    // Bullet keeps these raw pointers, so both vectors must be complete by now and not grow later.
    made->triangles = std::make_unique<btTriangleIndexVertexArray>(triangleCount, made->indices.data(), 3 * sizeof(int),
                                                                   static_cast<int>(made->corners.size()),
                                                                   &made->corners.front().x, sizeof(Vec3));
    made->shape = std::make_unique<btBvhTriangleMeshShape>(made->triangles.get(), true);
    return made;
}

}  // namespace oncoming
