/*
 * Builds a grid of land points that bends with the road, then answers heights from it and cuts it
 * into meshes. The constructor sets every position before it works out normals, since a normal
 * reads the neighbouring points. At interpolates over the same triangles that MeshOf draws in full
 * detail, so that things placed by it stand on the visible ground. The rows close into a ring, and
 * Corner does the wrapping.
 */
#include "content/worlds/highway/terrain.h"

namespace oncoming {
namespace {

constexpr float kRowSpacing = 20;
// 380 rows. They must divide evenly into patches, and a patch's rows by 4 for the coarsest mesh,
// or meshes would overlap.
constexpr int kRows = static_cast<int>(Highway::kLength / kRowSpacing);
constexpr int kRowsInPatch = 20;

// Must ascend, as At searches it. The inner side ends at the middle of the loop, beyond which the
// rows would cross.
constexpr float kOffsets[] = {-1200, -1040, -900, -780, -670, -570, -480,  -400, -330, -270, -215, -170, -130, -98,
                              -72,   -52,   -37,  -26,  -18,  -13,  -9.5f, 9.5f, 13,   18,   26,   37,   52,   72,
                              98,    130,   175,  240,  330,  450,  600,   800,  1000, 1200, 1450, 1700, 2000, 3000};
constexpr int kColumns = std::size(kOffsets);
/// The column at the road's left edge.
constexpr int kRoadColumn = 20;

/// The land lies a little under the road, whose edge slopes down into it.
constexpr float kSunk = 0.12f;
/// From these distances, only every second and every fourth row is drawn.
constexpr float kHalfDetail = 260;
constexpr float kQuarterDetail = 900;

}  // namespace

Terrain::Terrain(const HighwayPlan& plan, const Relief& relief) : highway(plan) {
    for (int row = 0; row < kRows; ++row) {
        const float along = static_cast<float>(row) * kRowSpacing;
        for (const float offset : kOffsets) {
            GroundPoint point{along, offset, highway.At(along, offset)};
            point.position.y = relief(point) - kSunk;
            grid_.push_back(point);
        }
    }
    for (int row = 0; row < kRows; ++row) {
        // Column 0 keeps its upward normal: there the rows run together in the middle of the loop,
        // and `ahead` can shrink to nothing.
        for (int column = 1; column < kColumns; ++column) {
            const Vec3 ahead = Corner(row + 1, column).position - Corner(row - 1, column).position;
            const Vec3 right =
                Corner(row, std::min(column + 1, kColumns - 1)).position - Corner(row, column - 1).position;
            grid_[row * kColumns + column].normal = Normalized(glm::cross(ahead, right));
        }
    }
}

GroundPoint Terrain::At(float along, float offset) const {
    const float rowPlace = Repeat(along, Highway::kLength) / kRowSpacing;
    const int row = Truncate(rowPlace);
    // The column to the left of the point, held to 0 to 40 so that there is one to its right. For
    // 7590 along and offset 15, the row is 379, whose next wraps to 0, and the column is 22, at 13
    // metres. `ahead` is 0.5 and `right` 0.4, so the triangle with the next row's corner is used.
    const int column =
        std::clamp(static_cast<int>(std::ranges::upper_bound(kOffsets, offset) - kOffsets), 1, kColumns - 1) - 1;
    const float ahead = rowPlace - static_cast<float>(row);
    const float right = InverseLerp(kOffsets[column], kOffsets[column + 1], offset);
    // On whichever of the cell's two triangles holds the point.
    const GroundPoint& first = Corner(row, column);
    const GroundPoint& side = ahead > right ? Corner(row + 1, column) : Corner(row, column + 1);
    const GroundPoint& last = Corner(row + 1, column + 1);
    const auto blend = [&](Vec3 GroundPoint::* field) {
        return first.*field + (side.*field - first.*field) * std::max(ahead, right) +
               (last.*field - side.*field) * std::min(ahead, right);
    };
    return {along, offset, blend(&GroundPoint::position), blend(&GroundPoint::normal)};
}

Mat4 Terrain::Frame(float along, float offset, float yaw) const {
    return Compose(At(along, offset).position, highway.Heading(along) * Euler(0, yaw, 0));
}

void Terrain::AddSurface(Scenery& scenery, const std::string& name, const MaterialPtr& material, const Colors& colors,
                         const Filter& wanted, std::optional<float> level) const {
    for (int row = 0; row < kRows; row += kRowsInPatch) {
        for (const Patch patch :
             {Patch{row, kRowsInPatch, 0, kRoadColumn}, Patch{row, kRowsInPatch, kRoadColumn, kColumns - 1}}) {
            const auto mesh = [&](int rowStep) { return MeshOf(patch, rowStep, colors, wanted, level); };
            scenery.Add(name, mesh(1), material,
                        {{{kHalfDetail, SceneryMesh(mesh(2))}, {kQuarterDetail, SceneryMesh(mesh(4))}}});
        }
    }
}

const GroundPoint& Terrain::Corner(int row, int column) const {
    // Takes rows from -kRows upward, so that -1 is the last row and kRows the first. Columns do
    // not wrap.
    return grid_[(row + kRows) % kRows * kColumns + column];
}

MeshData Terrain::MeshOf(Patch patch, int rowStep, const Colors& colors, const Filter& wanted,
                         std::optional<float> level) const {
    MeshData mesh;
    // Keyed by the point's address, so that cells share their corners.
    std::map<const GroundPoint*, std::uint32_t> vertexOf;
    const auto addCorner = [&](const GroundPoint* point) {
        const auto [entry, isNew] = vertexOf.try_emplace(point, mesh.positions.size());
        mesh.indices.push_back(entry->second);
        if (!isNew) return;
        mesh.positions.emplace_back(point->position.x, level.value_or(point->position.y), point->position.z);
        mesh.normals.push_back(point->normal);
        mesh.colors.push_back(colors(*point));
    };
    for (int row = patch.firstRow; row < patch.firstRow + patch.rowCount; row += rowStep) {
        for (int column = patch.firstColumn; column < patch.lastColumn; ++column) {
            const std::array cell{&Corner(row, column), &Corner(row + rowStep, column),
                                  &Corner(row + rowStep, column + 1), &Corner(row, column + 1)};
            const auto shows = [&](const GroundPoint* point) {
                // Land 0.12 under the road is hidden by it and left out; where it lies a metre or
                // more below, as under a bridge, it can show.
                const bool underRoad = column == kRoadColumn && point->position.y > highway.At(point->along).y - 1;
                return !underRoad && wanted(*point);
            };
            // One fitting corner keeps the whole cell, so surfaces with opposite filters overlap
            // at their border and leave no gap.
            if (std::ranges::none_of(cell, shows)) continue;
            for (const int corner : {0, 1, 2, 0, 2, 3}) addCorner(cell[corner]);
        }
    }
    return mesh;
}

}  // namespace oncoming
