/*
 * Builds the painted walls and deck, the hollows for seats and load, and the wheel wells and
 * floor, and adds them to a `Sketch`. The right half of the body is first cut into columns from
 * nose to tail; wall and deck share these, so their edges line up. Deck cells over the hollows are
 * left out and a tub is set into each gap. Halves go through `AddPair`, whole pieces through
 * `Add`.
 */
#include "content/cars/model/body_shell.h"

#include "content/cars/model/cabin.h"
#include "engine/render/mesh_builder.h"

namespace oncoming {
namespace {

using namespace Finishes;

/// One column of the wall's mesh.
struct Column {
    float distance;
    // Rows of the wall below this height are raised to it: 0 along the sills, the arch's edge over
    // a wheel.
    float bottom;
};

// Runs sill, arch, sill, arch, sill, with the distance growing throughout. Each sill after an arch
// starts at that arch's last distance, so two columns share the place: one ends at the arch's
// edge, the other reaches down to the sill.
std::vector<Column> WallColumns(const BodyShape& body) {
    std::vector<Column> columns;
    const auto sill = [&](float from, float to, int cells) {
        for (const float distance : Steps(from, to, body.Count(cells))) columns.push_back({distance, 0});
    };
    const auto arch = [&](float axle) {
        for (const float angle : Steps(0, 180, std::max(body.Count(14), 4))) {
            const Vec2 edge = body.Arch(axle, angle);
            columns.push_back({body.DistanceAt(edge.x), edge.y});
        }
    };
    sill(0, body.FrontReach(), 14);
    arch(body.frontAxle);
    sill(columns.back().distance, body.DistanceAt(body.rearAxle + body.archRadius), 9);
    arch(body.rearAxle);
    sill(columns.back().distance, body.Girth(), 15);
    return columns;
}

/// The inside of a box that is open at the top.
MeshData Tub(Vec2 zRange, float halfWidth, float floor, const std::function<float(float z)>& rimAt) {
    std::vector<MeshBuilder::Points> rows(2);
    const std::vector<float> stations = Steps(zRange.x, zRange.y, 4);
    for (const float z : stations) rows[1].emplace_back(-halfWidth, rimAt(z), z);
    for (auto z = stations.rbegin(); z != stations.rend(); ++z) rows[1].emplace_back(halfWidth, rimAt(*z), *z);
    // Repeats the first point so that the loft closes into a ring.
    rows[1].push_back(rows[1].front());
    for (const Vec3 rim : rows[1]) rows[0].emplace_back(rim.x, floor, rim.z);
    return MeshBuilder()
        .Loft(rows, 30)
        .Floor({0, floor, (zRange.x + zRange.y) / 2}, {2 * halfWidth, zRange.y - zRange.x})
        .Take();
}

void DrawWallAndDeck(const BodyShape& body, Sketch& sketch) {
    const std::vector<Column> columns = WallColumns(body);
    const int columnCount = static_cast<int>(columns.size());
    std::vector<std::vector<float>> heights;
    std::vector<Vec3> edge;
    for (const Column& column : columns) {
        heights.push_back(body.WallRows(column.distance));
        edge.push_back(body.front({column.distance, heights.back().back()}));
    }
    // Rows inside a wheel arch collapse onto its edge: with the edge at 0.6, rows at 0.2, 0.4 and
    // 0.7 become 0.6, 0.6 and 0.7. The grid takes its row count from the first column, so
    // `WallRows` must give equally many for every distance.
    const auto onWall = [&](Size2 point) {
        const Column& column = columns[point.x];
        return Vec2(column.distance, std::max(heights[point.x][point.y], column.bottom));
    };
    sketch.AddPair(kPaint, SkinGrid(body.front, {columnCount, heights.front().size()}, onWall).Cells());

    // The outermost strip of the deck stays where the cabin and the bed are cut out of it.
    const int strips = body.Count(6) + 1;
    // Columns are taken backwards, so z rises with point.x, which `cellsIn` relies on. With 7
    // strips, points 0 to 6 share out the width up to `inner` and point 7 is the wall's edge.
    // `strips` is at least 2, which keeps the divisor above zero.
    const auto onDeck = [&](Size2 point) {
        const Vec3& outer = edge[columnCount - 1 - point.x];
        const float inner = std::max(std::min(body.BeltHalfWidth(outer.z) - 0.02f, outer.x - 0.02f), 0.0f);
        return Vec2(outer.z, point.y == strips ? outer.x : inner * point.y / (strips - 1));
    };
    const Vec2 seating{std::max(body.cabinBack + 0.12f, body.roofRear - 0.1f), body.cowl};
    // Without an open bed the range is reversed, so no cell can lie in it.
    const Vec2 bed{body.tail + 0.16f, body.design.openBed ? body.cabinBack - 0.12f : body.tail};
    const auto stationsIn = [&](Vec2 range) {
        // Starts inside out and closes on the outermost columns within the range, so that the tub
        // ends where whole cells were cut: columns at 0.1, 0.3 and 0.5 with a range of 0.2 to 0.6
        // give 0.3 to 0.5.
        Vec2 found{range.y, range.x};
        for (const Vec3 point : edge) {
            if (point.z >= range.x && point.z <= range.y)
                found = {std::min(found.x, point.z), std::max(found.y, point.z)};
        }
        return found;
    };
    const auto cellsIn = [&](Vec2 range) {
        return [&, range](Size2 cell) {
            return cell.y + 1 < strips && onDeck(cell).x >= range.x && onDeck(cell + 1).x <= range.y;
        };
    };
    const SkinGrid deck(body.deck, {columnCount, strips + 1}, onDeck);
    const auto hollow = [&](Size2 cell) { return cellsIn(seating)(cell) || cellsIn(bed)(cell); };
    sketch.AddPair(kPaint, deck.Cells(std::not_fn(hollow)));

    const auto addTub = [&](const Finish& finish, Vec2 range, float floor) {
        const float halfWidth = body.BeltHalfWidth((range.x + range.y) / 2) - 0.02f;
        sketch.Add(finish,
                   Tub(stationsIn(range), halfWidth, floor, [&](float z) { return body.BeltHeight(z) - 0.004f; }));
    };
    addTub(kCloth, seating, body.design.clearance + 0.15f);
    if (body.design.openBed) addTub(kPlastic, bed, body.design.wheelRadius + body.archRadius + 0.01f);
}

void DrawUnderside(const BodyShape& body, Sketch& sketch) {
    const float floor = body.design.clearance;
    // 10 cm inside the tyre's inner face: a body 1.8 wide has tyres of 0.235 and a track of 1.555,
    // which gives 0.56.
    const float inner = body.track / 2 - body.tyreWidth / 2 - 0.1f;
    for (const float axle : {body.frontAxle, body.rearAxle}) {
        std::vector<Vec2> edge{{axle + body.archRadius, floor}};
        for (const float angle : Steps(0, 180, std::max(body.Count(14), 4))) edge.push_back(body.Arch(axle, angle));
        edge.emplace_back(axle - body.archRadius, floor);
        std::vector<MeshBuilder::Points> rows(2);
        for (const Vec2 point : edge) {
            rows[1].push_back(body.side(point));
            // Kept 2 cm under the deck, or the well would poke through a low bonnet.
            rows[0].emplace_back(-inner, std::min(point.y, body.DeckHeight(inner, point.x) - 0.02f), point.x);
        }
        MeshData well = MeshBuilder().Loft(rows).Take();
        MeshData back = MeshBuilder().Polygon(rows[0]).Take();
        back.Flip();
        well.Append(back);
        sketch.AddPair(kShadow, std::move(well));
    }
    MeshBuilder underside;
    // Two crossing slabs: a narrow one that passes between the wheels, and a wide one that fits
    // between the arches.
    underside.Box({0, floor + 0.03f, 0}, {2 * inner, 0.1f, body.design.wheelbase + 2 * body.archRadius});
    underside.Box({0, floor + 0.03f, 0},
                  {body.design.size.x - 0.24f, 0.1f, body.design.wheelbase - 2 * body.archRadius});
    sketch.Add(kShadow, underside.Take());
}

}  // namespace

void DrawShell(const BodyShape& body, Sketch& sketch) {
    DrawWallAndDeck(body, sketch);
    DrawUnderside(body, sketch);
    DrawCabin(body, sketch);
}

}  // namespace oncoming
