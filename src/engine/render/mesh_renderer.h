// Draws a mesh at its object.
#pragma once

#include <limits>
#include <vector>

#include "engine/render/renderer.h"

namespace oncoming {

/// A simpler mesh that takes over from some distance on.
struct DetailLevel {
    float from;  ///< Metres, at the highest quality.
    MeshPtr mesh;
    /// At a quality level below this one, it takes over from any distance.
    int everywhereBelowQuality = 0;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr shape, MaterialPtr look) : mesh(std::move(shape)) { material = std::move(look); }

    MeshPtr mesh;
    /// From near to far. A level without a mesh shows nothing. The last mesh also throws the shadow.
    std::vector<DetailLevel> simpler;

    /// 0 to 100.
    [[nodiscard]] float BlendShapeWeight() const { return blendWeight_; }
    void SetBlendShapeWeight(float weight);
    /// In the world.
    [[nodiscard]] Bounds GetBounds() const;

protected:
    void Submit(const View& view, DrawList& list) override;
    [[nodiscard]] std::vector<const Mesh*> Meshes() const override;
    /// Null when nothing is shown from that far.
    [[nodiscard]] const Mesh* MeshFor(const View& view, float distance);

private:
    [[nodiscard]] const Mesh* BlendedMesh();

    float blendWeight_ = 0;
    MeshPtr blendSource_;
    Mesh blended_;
};

/// Adds a child that draws `mesh`.
MeshRenderer& AddMesh(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material);

}  // namespace oncoming
