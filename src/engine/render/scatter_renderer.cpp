/*
 * Draws each placement as a copy of its own, dropping those out of sight before a mesh is chosen.
 */
#include "engine/render/scatter_renderer.h"

namespace oncoming {

void ScatterRenderer::Submit(const View& view, DrawList& list) {
    if (!mesh) return;
    const Bounds& own = mesh->GetBounds();
    // Measured from the mesh's origin, so turning does not matter: x from -1 to 3 counts as 3.
    const float radius = glm::length(glm::max(-own.min, own.max));
    for (const auto& [matrix, color] : placements) {
        const Vec3 origin = matrix[3];
        const float scale = std::sqrt(std::max(glm::dot(matrix[0], matrix[0]), glm::dot(matrix[1], matrix[1])));
        if (!view.Sees(origin, radius * scale)) continue;
        const Mesh* shown = MeshFor(view, glm::distance(origin, view.eye));
        if (shown && SubmitMesh(*shown, matrix, view, list)) list.back().tint = tint * color;
    }
}

}  // namespace oncoming
