// What the renderers have to show to one view.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace oncoming {

/// The mesh and the material must last until the view has been drawn.
struct DrawItem {
    const Mesh* mesh;
    const Material* material;
    Mat4 matrix{1};
    Color tint = kWhite;
    /// In the world.
    Bounds bounds;
    int sortingOrder = 0;
    bool receivesShadows = true;
    /// In the world: the point that decides its light, if not its bounds.
    std::optional<Vec3> lightAnchor;
    /// Drawn in one call with the others of its mesh and material.
    bool instanced = true;
};

using DrawList = std::vector<DrawItem>;

}  // namespace oncoming
