/*
 * Builds a line anew for each view, as a flat band turned toward the viewer. Each point becomes
 * two vertices, pushed apart at right angles to both the line and the sight, while width and
 * colour run from start to end by point index, not by distance.
 */
#include "engine/render/line_renderer.h"

namespace oncoming {

void LineRenderer::Submit(const View& view, DrawList& list) {
    // A single point has no direction, and `share` would divide by zero.
    if (points.size() < 2) return;
    const auto last = static_cast<std::uint32_t>(points.size() - 1);
    const auto at = [this](std::uint32_t i) { return worldSpace ? points[i] : GetObject().TransformPoint(points[i]); };
    MeshData band;
    for (std::uint32_t i = 0; i <= last; ++i) {
        // Spans both neighbours, clamped at the ends: of four points, the first uses 1 - 0, the
        // third 3 - 1 and the last 3 - 2. Taking the maximum before subtracting keeps the unsigned
        // index from wrapping.
        const Vec3 along = at(std::min(i + 1, last)) - at(std::max(i, 1u) - 1);
        const Vec3 sight = view.orthographic ? view.forward : at(i) - view.eye;
        const float share = static_cast<float>(i) / static_cast<float>(last);
        const Vec3 side = Normalized(glm::cross(along, sight)) * (Lerp(width, endWidth.value_or(width), share) / 2);
        band.positions.insert(band.positions.end(), {at(i) + side, at(i) - side});
        band.uv.insert(band.uv.end(), {{share, 0}, {share, 1}});
        band.colors.insert(band.colors.end(), 2, Lerp(startColor, endColor, share));
        const std::uint32_t v = i * 2;
        // Two triangles fill the gap to the next point; the first gap uses (0, 1, 3) and (0, 3,
        // 2).
        if (i < last) band.indices.insert(band.indices.end(), {v, v + 1, v + 3, v, v + 3, v + 2});
    }
    band_.Set(std::move(band));
    SubmitMesh(band_, Mat4(1), view, list);
}

}  // namespace oncoming
