/*
 * Copies a painted mesh and gives it texture coordinates, by choosing one of five flat charts for
 * each triangle and projecting its corners there. Corners are shared within a chart but split
 * between charts, so seams get separate coordinates while positions and normals stay as they were.
 */
#include "content/cars/model/paint_atlas.h"

namespace oncoming {
namespace {

/// Room round each chart for flares and spoilers, and for a sticker's overhang.
constexpr float kMargin = 0.2f;

struct Chart {
    Vec3 facing;
    Vec3 right;
    Vec3 up;
    Vec2 center;  ///< In metres.
};

}  // namespace

MeshData WithAtlasCoordinates(const BodyShape& body, const MeshData& painted) {
    const Vec3 size = body.design.size + 2 * kMargin;
    // Raising the middle by half a margin leaves 0.1 below the ground and 0.3 above the roof,
    // where spoilers need it.
    const Vec3 middle{0, body.design.size.y / 2 + kMargin / 2, (body.nose + body.tail) / 2};
    // The top chart fills a left column, and the rest share three rows beside it. Front and rear
    // stand side by side, hence three widths. Sizes of 2.2, 1.7 and 4.8 give max(7, 6.6, 5.1) = 7.
    const float side = std::max({size.x + size.z, 3 * size.x, 3 * size.y});
    const float rowHeight = side / 3;
    const float columnMiddle = (size.x + side) / 2;
    const std::array<Chart, 5> charts{{
        {kUp, -kRight, -kForward, {size.x / 2, side / 2}},
        {kRight, kForward, kUp, {columnMiddle, 2.5f * rowHeight}},
        {-kRight, -kForward, kUp, {columnMiddle, 1.5f * rowHeight}},
        {kForward, -kRight, kUp, {columnMiddle - size.x / 2, 0.5f * rowHeight}},
        {-kForward, kRight, kUp, {columnMiddle + size.x / 2, 0.5f * rowHeight}},
    }};

    MeshData mesh;
    // A vertex is repeated for each chart that uses it.
    std::vector<std::optional<std::uint32_t>> copies(painted.positions.size() * charts.size());
    for (auto corners = painted.indices.begin(); corners != painted.indices.end(); corners += 3) {
        // The sum needs no normalizing, since only the order of the dot products matters. On a tie
        // the earlier chart wins.
        const Vec3 normal = painted.normals[corners[0]] + painted.normals[corners[1]] + painted.normals[corners[2]];
        const auto chart =
            std::ranges::max_element(charts, {}, [&](const Chart& c) { return glm::dot(c.facing, normal); });
        for (const std::uint32_t corner : std::span(corners, 3)) {
            auto& copy = copies[corner * charts.size() + (chart - charts.begin())];
            if (!copy) {
                // The index must be taken before the position is added, while the size still
                // equals the new vertex's place.
                copy = mesh.positions.size();
                const Vec3 offset = painted.positions[corner] - middle;
                mesh.positions.push_back(painted.positions[corner]);
                mesh.normals.push_back(painted.normals[corner]);
                mesh.uv.push_back((chart->center + Vec2(glm::dot(offset, chart->right), glm::dot(offset, chart->up))) /
                                  side);
            }
            mesh.indices.push_back(*copy);
        }
    }
    return mesh;
}

}  // namespace oncoming
