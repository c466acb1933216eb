/*
 * Keeps a mesh in main memory until drawing asks for it, then copies it to the graphics device.
 * Set only stores the data and marks it changed; the next Bind uploads it, as it also does when no
 * vertex array exists yet. Index count and bounds are taken in Set, so they still answer after
 * `Drop` has emptied the data.
 */
#include "engine/render/mesh.h"

#include "engine/render/gl/attributes.h"
#include "engine/render/picture.h"

namespace oncoming {
namespace {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec4 uvs;
    Pixel color;
};

template <class T>
T ValueOr(const std::vector<T>& values, std::size_t index, T fallback) {
    return values.empty() ? fallback : values[index];
}

}  // namespace

void Mesh::Set(MeshData data) {
    // Checking first means that a throw leaves the previous mesh untouched, and lets Upload index
    // the lists without tests.
    data.Check();
    data_ = std::move(data);
    indexCount_ = data_.indices.size();
    bounds_ = data_.GetBounds();
    changed_ = true;
}

void Mesh::Bind() const {
    const bool stale = std::exchange(changed_, false) || !layout_.Exists();
    // Must come before Upload: the vertex array records the index buffer and attribute pointers
    // that are set while it is bound.
    glBindVertexArray(layout_.Name());
    if (stale) Upload();
}

void Mesh::Upload() const {
    std::vector<Vertex> vertices;
    vertices.reserve(data_.positions.size());
    for (std::size_t i = 0; i < data_.positions.size(); ++i) {
        vertices.push_back({data_.positions[i], ValueOr(data_.normals, i, kUp),
                            Vec4(ValueOr(data_.uv, i, {}), ValueOr(data_.uv2, i, {})),
                            Pixel::From(ValueOr(data_.colors, i, kWhite))});
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(vertices))), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(data_.indices))), data_.indices.data(),
                 GL_STATIC_DRAW);
    PointAttribute(kPositionSlot, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(kNormalSlot, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    PointAttribute(kUvSlot, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uvs));
    PointAttribute(kColorSlot, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    if (copy_ == Copy::Drop) data_ = {};
}

}  // namespace oncoming
