/*
 * Lays meshes on a curved surface: two flat coordinates go through the function of a Skin to a
 * point in space, and the normal is measured from points close by. Tiling chooses shares of an
 * Area, Area::At turns shares into coordinates, and SkinGrid lifts the resulting points off the
 * surface and joins them into triangles. Decal takes that path once, Slab adds a sloping border to
 * a Decal, and Seam lays one narrow grid for each stretch of its path.
 */
#include "content/cars/model/skin.h"

namespace oncoming {
namespace {

constexpr float kProbe = 0.006f;
constexpr float kSeamLift = 0.004f;
/// A slab's sides end below the skin, whose triangles lie a little inside the true curve.
constexpr float kSlabFoot = -0.006f;

// At least 1, because the callers divide by the count: a length of 0.25 in cells of 0.1 gives 3,
// and a length of 0 gives 1.
int CellsIn(float length, float cell) { return std::max(Truncate(std::ceil(std::abs(length) / cell)), 1); }

/// The columns of an area as shares of its width, closer together in its corners, and the number of its rows.
struct Tiling {
    Tiling(const Area& area, float cell) : rows(CellsIn(area.Size().y, cell * 0.6f)) {
        const float width = area.Size().x;
        const float corner = std::min(area.corner, width / 2) / width;
        // The square root gives small corners more cells than their length would: a corner of 0.04
        // with cells of 0.1 counts as 0.26 and gets 3 instead of 1.
        const int cornerCells = area.corner == 0 ? 0 : CellsIn(std::sqrt(area.corner) * 1.3f, cell);
        // Equal angles on a quarter circle: with 3 cells the columns lie at 0, 0.13 and 0.5 of the
        // corner. The corner's inner end is left to `middle`, which begins there.
        for (int i = 0; i < cornerCells; ++i) columns.push_back(corner * (1 - std::cos(kPi / 2 * i / cornerCells)));
        const std::vector<float> middle = Steps(corner, 1 - corner, CellsIn(width * (1 - 2 * corner), cell));
        columns.insert(columns.end(), middle.begin(), middle.end());
        for (int i = cornerCells - 1; i >= 0; --i) columns.push_back(1 - columns[i]);
    }

    [[nodiscard]] Size2 Points() const { return {columns.size(), rows + 1}; }

    [[nodiscard]] Vec2 Coordinate(const Area& area, Size2 point) const {
        const float share = columns[point.x];
        const float height = area.Size().y + (area.rise.y - area.rise.x) * share;
        const float radius = std::min({area.corner, area.Size().x / 2, height / 2});
        const float intoCorner =
            1 - InverseLerp(0, std::min(area.corner, area.Size().x / 2), std::min(share, 1 - share) * area.Size().x);
        // The share of the height that the corner's arc takes from both ends of this column. With
        // a corner of 0.1 and a height of 0.4, the outermost column loses 0.1 / 0.4 = 0.25 at each
        // end, and its rows are squeezed into 0.25..0.75. On a circle that column shrinks to a
        // point.
        const float cut = height > 0 ? radius * (1 - std::sqrt(1 - intoCorner * intoCorner)) / height : 0;
        return area.At({share, Lerp(cut, 1 - cut, static_cast<float>(point.y) / rows)});
    }

    std::vector<float> columns;
    int rows;
};

void AddFace(MeshData& mesh, std::span<const Vec3> positions, std::array<std::uint32_t, 3> corners) {
    const Vec3& a = positions[corners[0]];
    const Vec3 twiceArea = glm::cross(positions[corners[1]] - a, positions[corners[2]] - a);
    // Squeezed columns and repeated points give triangles with next to no area, which are left out
    // here. The squared length is compared, which saves a root.
    if (glm::dot(twiceArea, twiceArea) > 1e-13f)
        mesh.indices.insert(mesh.indices.end(), corners.begin(), corners.end());
}

}  // namespace

Vec3 Skin::Normal(Vec2 at) const {
    // Measured from one probe before to one probe after the point, so the skin's function must
    // also answer slightly beyond the edges of an area. Where the cross product comes to nothing,
    // up is used.
    const auto slope = [&](Vec2 step) { return Normalized(pointAt_(at + step) - pointAt_(at - step)); };
    const Vec3 normal = Normalized(glm::cross(slope({kProbe, 0}), slope({0, kProbe})));
    return normal == Vec3() ? kUp : normal;
}

Area Area::Grown(float margin) const {
    const Vec2 both{-margin, margin};
    // A rounded corner keeps at least 0.001 when a negative margin shrinks it, because Tiling
    // takes 0 to mean sharp.
    return {across + both, up + both, corner > 0 ? std::max(corner + margin, 0.001f) : 0, rise, slant};
}

Vec2 Area::At(Vec2 share) const {
    const Vec2 sides = across + slant * share.y;
    const Vec2 ends = up + rise * share.x;
    return {glm::mix(sides.x, sides.y, share.x), glm::mix(ends.x, ends.y, share.y)};
}

Area Area::Part(Vec2 acrossShares, Vec2 upShares, float partCorner) const {
    // All four corners are worked out first, and the taper is read from their differences. The
    // right half of an area with `across` 0..2, `up` 0..1 and `rise` {0, 0.4} gets `up` 0..1.2 and
    // `rise` {0, 0.2}.
    const Vec2 lowStart = At({acrossShares.x, upShares.x});
    const Vec2 highStart = At({acrossShares.x, upShares.y});
    const Vec2 lowEnd = At({acrossShares.y, upShares.x});
    const Vec2 highEnd = At({acrossShares.y, upShares.y});
    return {{lowStart.x, lowEnd.x},
            {lowStart.y, highStart.y},
            partCorner,
            {lowEnd.y - lowStart.y, highEnd.y - highStart.y},
            {highStart.x - lowStart.x, highEnd.x - lowEnd.x}};
}

std::vector<float> Steps(float from, float to, int count) {
    std::vector<float> values;
    // Both ends are included, and `count` must be at least 1, since it is divided by.
    for (int i = 0; i <= count; ++i) values.push_back(Lerp(from, to, static_cast<float>(i) / count));
    return values;
}

SkinGrid::SkinGrid(const Skin& skin, Size2 points, const std::function<Vec2(Size2)>& coordinateOf, float lift)
    : points_(points) {
    // Row by row, which gives each point the index row * points.x + column that Cells counts on.
    for (int row = 0; row < points.y; ++row) {
        for (int column = 0; column < points.x; ++column) {
            const Vec2 at = coordinateOf({column, row});
            normals_.push_back(skin.Normal(at));
            positions_.push_back(skin(at) + normals_.back() * lift);
        }
    }
}

MeshData SkinGrid::Cells(const std::function<bool(Size2)>& wanted) const {
    MeshData mesh;
    for (int row = 0; row + 1 < points_.y; ++row) {
        for (int column = 0; column + 1 < points_.x; ++column) {
            if (wanted && !wanted({column, row})) continue;
            const std::uint32_t low = row * points_.x + column;
            const std::uint32_t high = low + points_.x;
            AddFace(mesh, positions_, {low, low + 1, high + 1});
            AddFace(mesh, positions_, {low, high + 1, high});
        }
    }
    // Only the points that are used are kept.
    std::vector<std::optional<std::uint32_t>> kept(positions_.size());
    // Points are renumbered by first use: grid indices 7, 8 and 20 become 0, 1 and 2. A point
    // shared by several triangles is copied once.
    for (std::uint32_t& index : mesh.indices) {
        if (!kept[index]) {
            kept[index] = mesh.positions.size();
            mesh.positions.push_back(positions_[index]);
            mesh.normals.push_back(normals_[index]);
        }
        index = *kept[index];
    }
    return mesh;
}

MeshData Decal(const Skin& skin, const Area& area, float lift, float cell) {
    const Tiling tiling(area, cell);
    return SkinGrid(skin, tiling.Points(), [&](Size2 point) { return tiling.Coordinate(area, point); }, lift).Cells();
}

MeshData Slab(const Skin& skin, const Area& area, float lift, float bevel, float cell) {
    const Tiling tiling(area, cell);
    const Size2 last = tiling.Points() - 1;
    std::vector<Size2> border;
    // One walk round the edge. Each loop stops short of the corner where the next one begins, so
    // no point comes twice.
    for (int x = 0; x < last.x; ++x) border.emplace_back(x, 0);
    for (int y = 0; y < last.y; ++y) border.emplace_back(last.x, y);
    for (int x = last.x; x > 0; --x) border.emplace_back(x, last.y);
    for (int y = last.y; y > 0; --y) border.emplace_back(0, y);

    MeshData sides;
    for (const Size2 point : border) {
        // The grown area is sampled with the tiling of the plain one, so feet and tops match in
        // number. Feet get the even indices, and each top follows its foot.
        sides.positions.push_back(skin.Above(tiling.Coordinate(area.Grown(bevel), point), kSlabFoot));
        sides.positions.push_back(skin.Above(tiling.Coordinate(area, point), lift));
    }
    const auto count = static_cast<std::uint32_t>(sides.positions.size());
    for (std::uint32_t foot = 0; foot < count; foot += 2) {
        const std::uint32_t next = (foot + 2) % count;
        AddFace(sides, sides.positions, {foot, next, next + 1});
        AddFace(sides, sides.positions, {foot, next + 1, foot + 1});
    }
    // Done before the top is added, so that the top keeps the normals of the skin.
    sides.SmoothNormals(55);
    sides.Append(Decal(skin, area, lift, cell));
    return sides;
}

MeshData Seam(const Skin& skin, std::span<const Vec2> path, float width, float cell) {
    MeshData line;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec2 along = path[i + 1] - path[i];
        const Vec2 aside = Normalized(Vec2(-along.y, along.x)) * width;
        // Steps along the second coordinate count for more: with cells of 0.12, a stretch of 0.5
        // gets 3 cells along the first coordinate and 9 along the second.
        const int cells = CellsIn(glm::length(along * Vec2(0.7f, 2)), cell);
        const auto coordinate = [&](Size2 point) {
            return path[i] + along * (static_cast<float>(point.x) / cells) + aside * (point.y - 0.5f);
        };
        line.Append(SkinGrid(skin, {cells + 1, 2}, coordinate, kSeamLift).Cells());
    }
    return line;
}

}  // namespace oncoming
