// Draws one mesh at many fixed places in the world: trees, rocks, posts.
#pragma once

#include "engine/render/mesh_renderer.h"

namespace oncoming {

struct Placement {
    Mat4 matrix{1};
    Color tint = kWhite;
};

/// Each copy is culled, and takes its level of detail, on its own. The object's pose is not used.
class ScatterRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    std::vector<Placement> placements;

protected:
    void Submit(const View& view, DrawList& list) override;
};

}  // namespace oncoming
