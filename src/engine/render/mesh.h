// A mesh that can be drawn. It may be made on any thread, and goes to the graphics device when it is first needed.
#pragma once

#include <memory>

#include "engine/render/gl/gpu_object.h"
#include "engine/render/mesh_data.h"

namespace oncoming {

class Mesh {
public:
    Mesh() = default;
    /// Throws what `MeshData::Check` throws.
    explicit Mesh(MeshData data) { Set(std::move(data)); }

    /// Cheap enough to call every frame for a small mesh.
    void Set(MeshData data);
    [[nodiscard]] const MeshData& Data() const { return data_; }
    [[nodiscard]] const Bounds& GetBounds() const { return bounds_; }

    /// For the renderer: makes this the current vertex array.
    void Bind() const;

private:
    void Upload() const;

    MeshData data_;
    Bounds bounds_;
    mutable GpuObject layout_{GpuObject::Kind::VertexArray};
    mutable GpuObject vertices_{GpuObject::Kind::Buffer};
    mutable GpuObject indices_{GpuObject::Kind::Buffer};
    mutable bool changed_ = true;
};

using MeshPtr = std::shared_ptr<Mesh>;

[[nodiscard]] inline MeshPtr MakeMesh(MeshData data = {}) { return std::make_shared<Mesh>(std::move(data)); }

}  // namespace oncoming
