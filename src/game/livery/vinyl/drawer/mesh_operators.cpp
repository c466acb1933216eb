/*
 * Maps each texture coordinate to a place on the colliders by plain search: UvTo3D tries the
 * colliders in order, and Locate walks one mesh's triangles until one encloses the point. The
 * result holds one entry for each input point, in the same order, so callers can pair them by
 * index.
 */
#include "game/livery/vinyl/drawer/mesh_operators.h"

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace oncoming {

namespace MeshOperators {
namespace {

// Signed: positive when a, b, c run anticlockwise, so (0,0), (1,0), (0,1) gives 0.5.
float Area(Vec2 a, Vec2 b, Vec2 c) { return ((a.x - c.x) * (b.y - c.y) - (a.y - c.y) * (b.x - c.x)) / 2; }

std::optional<TrianglePosNorm> Locate(Vec2 point, const MeshCollider& collider) {
    const MeshData& mesh = collider.SharedMesh().Data();
    if (mesh.uv.empty() || mesh.normals.empty()) return std::nullopt;
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const std::uint32_t i = mesh.indices[first], j = mesh.indices[first + 1], k = mesh.indices[first + 2];
        const Vec2 a = mesh.uv[i], b = mesh.uv[j], c = mesh.uv[k];
        const float whole = Area(a, b, c);
        // A triangle that is flat in texture space would divide by zero below.
        if (whole == 0) continue;
        // Each weight belongs to the corner opposite its sub-triangle. Dividing by the signed
        // whole makes all three non-negative inside, whichever way the triangle winds.
        const Vec3 weights = Vec3(Area(b, c, point), Area(c, a, point), Area(a, b, point)) / whole;
        if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
        const Vec3 local = glm::mat3(mesh.positions[i], mesh.positions[j], mesh.positions[k]) * weights;
        return TrianglePosNorm{collider.GetObject().TransformPoint(local),
                               (mesh.normals[i] + mesh.normals[j] + mesh.normals[k]) / 3.0f};
    }
    return std::nullopt;
}

}  // namespace

std::vector<TrianglePosNorm> UvTo3D(std::span<const Vec2> points, std::span<const Ref<MeshCollider>> colliders) {
    std::vector<TrianglePosNorm> places;
    for (const Vec2 point : points) {
        std::optional<TrianglePosNorm> place;
        for (const Ref<MeshCollider>& collider : colliders) {
            if (collider && !place) place = Locate(point, *collider);
        }
        places.push_back(place.value_or(TrianglePosNorm()));
    }
    return places;
}

}  // namespace MeshOperators

}  // namespace oncoming
