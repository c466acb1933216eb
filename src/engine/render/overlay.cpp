/*
 * Gathers triangles into one mesh and notes which run of indices uses which style; neighbouring
 * calls of equal style share a run, and the order of calls is kept.
 */
#include "engine/render/overlay.h"

namespace oncoming {

void Overlay::AddQuad(const OverlayStyle& style, const std::array<OverlayVertex, 4>& corners) {
    static constexpr std::uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(style, corners, kIndices);
}

void Overlay::AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> vertices,
                           std::span<const std::uint32_t> indices) {
    // A new run starts at the current index count, so this must come before the new indices are
    // appended.
    if (batches_.empty() || batches_.back().style != style) batches_.push_back({style, triangles_.indices.size(), 0});
    batches_.back().indexCount += indices.size();

    const auto first = static_cast<std::uint32_t>(triangles_.positions.size());
    for (const std::uint32_t index : indices) triangles_.indices.push_back(first + index);
    for (const OverlayVertex& vertex : vertices) {
        triangles_.positions.emplace_back(vertex.position, 0);
        triangles_.uv.push_back(vertex.uv);
        triangles_.colors.push_back(vertex.color);
    }
}

}  // namespace oncoming
