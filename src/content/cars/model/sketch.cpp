/*
 * Sorts meshes into one buffer per coat and writes each finish into the vertices, so that parts of
 * different colours can share a mesh. Single meshes come in through the first Add, which AddPair
 * calls twice, and whole sketches are joined coat by coat through the second. Merged flattens the
 * buffers into one, and SoftBox makes a rounded box that can be fed in.
 */
#include "content/cars/model/sketch.h"

namespace oncoming {

void Sketch::Add(const Finish& finish, MeshData mesh) {
    if (mesh.indices.empty()) return;
    Coat coat = finish.coat;
    // The first vertex alone decides the side, and x above 0 is right, so the mirrored copy from
    // AddPair changes coats by itself. This has to follow the check for an empty mesh, as front()
    // needs a vertex.
    if (coat == Coat::LeftIndicator && mesh.positions.front().x > 0) coat = Coat::RightIndicator;
    mesh.uv.clear();
    mesh.colors.assign(mesh.positions.size(), finish.color);
    mesh.uv2.assign(mesh.positions.size(), {finish.smoothness, finish.metallic});
    (*this)[coat].Append(mesh);
}

void Sketch::AddPair(const Finish& finish, MeshData mesh) {
    Add(finish, mesh);
    mesh.Transform(Compose({}, {}, {-1, 1, 1}));
    Add(finish, std::move(mesh));
}

void Sketch::Add(const Sketch& other, const Mat4& matrix) {
    for (std::size_t i = 0; i < kCoatCount; ++i) coats_[i].Append(other.coats_[i], matrix);
}

MeshData Sketch::Merged() const {
    MeshData merged;
    for (const MeshData& coat : coats_) {
        if (&coat != &(*this)[Coat::Glass]) merged.Append(coat);
    }
    return merged;
}

MeshData SoftBox(Vec3 center, Vec3 size, float radius, Quat rotation) {
    // Each face of the inner box is pushed out by the radius, and the gaps between them are bridged.
    const Vec3 inner = glm::max(size / 2.0f - radius, 0.0f);
    MeshData box;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 choose the side on x, y and z: corner 5 is 101 in binary and gives (1,
        // -1, 1). Its three vertices, one for each face it touches, start at index corner * 3.
        const Vec3 signs = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = signs[axis];
            box.positions.push_back(inner * signs + normal * radius);
            box.normals.push_back(normal);
        }
    }
    const auto face = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 facing = glm::cross(box.positions[b] - box.positions[a], box.positions[c] - box.positions[a]);
        // The summed normals tell which way is out, so the callers may list their corners in
        // either direction.
        if (glm::dot(facing, box.normals[a] + box.normals[b] + box.normals[c]) < 0) std::swap(b, c);
        box.indices.insert(box.indices.end(), {a, b, c});
    };
    const auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        face(a, b, c);
        face(a, c, d);
    };
    for (std::uint32_t corner = 0; corner < 8; ++corner) {
        face(corner * 3, corner * 3 + 1, corner * 3 + 2);
        for (std::uint32_t axis = 0; axis < 3; ++axis) {
            const std::uint32_t u = (axis + 1) % 3;
            const std::uint32_t v = (axis + 2) % 3;
            const auto beyond = [corner](std::uint32_t bits) { return (corner | bits) * 3; };
            // Drawn from the end whose bit is clear, so that each of the 12 edges comes out once.
            // The faces below ask for two clear bits for the same reason.
            if (!(corner & 1 << axis))
                quad(corner * 3 + u, corner * 3 + v, beyond(1 << axis) + v, beyond(1 << axis) + u);
            if (!(corner & (1 << u | 1 << v))) {
                quad(corner * 3 + axis, beyond(1 << u) + axis, beyond(1 << u | 1 << v) + axis, beyond(1 << v) + axis);
            }
        }
    }
    box.Transform(Compose(center, rotation));
    return box;
}

}  // namespace oncoming
