// A mesh that can be drawn. It may be made on any thread, and goes to the graphics device when it is first needed.
#pragma once

#include <memory>

#include "engine/render/gl/gpu_object.h"
#include "engine/render/mesh_data.h"

namespace oncoming {

class Mesh {
public:
    Mesh() = default;
    /// `Drop` frees the data once the graphics device has it.
    enum class Copy { Keep, Drop };

    /// Throws what `MeshData::Check` throws.
    explicit Mesh(MeshData data, Copy copy = Copy::Keep) : copy_(copy) { Set(std::move(data)); }

    /// Cheap enough to call every frame for a small mesh.
    void Set(MeshData data);
    [[nodiscard]] const MeshData& Data() const { return data_; }
    [[nodiscard]] std::size_t IndexCount() const { return indexCount_; }
    [[nodiscard]] const Bounds& GetBounds() const { return bounds_; }

    /// For the renderer: makes this the current vertex array.
    void Bind() const;

private:
    void Upload() const;

    mutable MeshData data_;
    Copy copy_ = Copy::Keep;
    std::size_t indexCount_ = 0;
    Bounds bounds_;
    mutable GpuObject layout_{GpuObject::Kind::VertexArray};
    mutable GpuObject vertices_{GpuObject::Kind::Buffer};
    mutable GpuObject indices_{GpuObject::Kind::Buffer};
    mutable bool changed_ = true;
};

using MeshPtr = std::shared_ptr<Mesh>;

[[nodiscard]] inline MeshPtr MakeMesh(MeshData data = {}) { return std::make_shared<Mesh>(std::move(data)); }

}  // namespace oncoming
