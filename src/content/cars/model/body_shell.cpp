#include "content/cars/model/body_shell.h"

#include "engine/render/mesh_builder.h"

namespace oncoming {
namespace {

using namespace Finishes;

constexpr float kPillarWidth = 0.07f;

/// One column of the wall's mesh.
struct Column {
    float distance;
    float bottom;
};

void Extend(std::vector<float>& values, float to, int cells) {
    if (cells < 1) return;
    const std::vector<float> more = Steps(values.back(), to, cells);
    values.insert(values.end(), more.begin() + 1, more.end());
}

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
    const auto onWall = [&](Size2 point) {
        const Column& column = columns[point.x];
        return Vec2(column.distance, std::max(heights[point.x][point.y], column.bottom));
    };
    sketch.AddPair(kPaint, SkinGrid(body.front, {columnCount, heights.front().size()}, onWall).Cells());

    // The outermost strip of the deck stays where the cabin and the bed are cut out of it.
    const int strips = body.Count(6) + 1;
    const auto onDeck = [&](Size2 point) {
        const Vec3 outer = edge[columnCount - 1 - point.x];
        const float inner = std::max(std::min(body.BeltHalfWidth(outer.z) - 0.02f, outer.x - 0.02f), 0.0f);
        return Vec2(outer.z, point.y == strips ? outer.x : inner * point.y / (strips - 1));
    };
    const Vec2 seating{std::max(body.cabinBack + 0.12f, body.roofRear - 0.1f), body.cowl};
    const Vec2 bed{body.tail + 0.16f, body.design.openBed ? body.cabinBack - 0.12f : body.tail};
    const auto stationsIn = [&](Vec2 range) {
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
    const float inner = body.track / 2 - body.tyreWidth / 2 - 0.1f;
    for (const float axle : {body.frontAxle, body.rearAxle}) {
        std::vector<Vec2> edge{{axle + body.archRadius, floor}};
        for (const float angle : Steps(0, 180, std::max(body.Count(14), 4))) edge.push_back(body.Arch(axle, angle));
        edge.emplace_back(axle - body.archRadius, floor);
        std::vector<MeshBuilder::Points> rows(2);
        for (const Vec2 point : edge) {
            rows[1].push_back(body.side(point));
            rows[0].emplace_back(-inner, std::min(point.y, body.DeckHeight(inner, point.x) - 0.02f), point.x);
        }
        MeshData well = MeshBuilder().Loft(rows).Take();
        MeshData back = MeshBuilder().Polygon(rows[0]).Take();
        back.Flip();
        well.Append(back);
        sketch.AddPair(kShadow, std::move(well));
    }
    MeshBuilder underside;
    underside.Box({0, floor + 0.03f, 0}, {2 * inner, 0.1f, body.design.wheelbase + 2 * body.archRadius});
    underside.Box({0, floor + 0.03f, 0},
                  {body.design.size.x - 0.24f, 0.1f, body.design.wheelbase - 2 * body.archRadius});
    sketch.Add(kShadow, underside.Take());
}

/// The stations of the cabin's mesh, from its back to the cowl, with the edges of the windows among them.
struct CabinPlan {
    explicit CabinPlan(const BodyShape& body) : stations{body.cabinBack} {
        const float rearRun = body.roofRear - body.cabinBack;
        const float frontRun = body.cowl - body.roofFront;
        rearWindow = {body.cabinBack + 0.14f * rearRun, body.roofRear - 0.14f * rearRun};
        windscreen = {body.roofFront + 0.04f * frontRun, body.cowl - 0.04f * frontRun};
        sideWindows = {body.glassEnd, body.cowl - 0.1f * frontRun};
        const float sideLength = sideWindows.y - sideWindows.x;
        const std::vector<float> posts = sideLength > 2.3f        ? std::vector{0.24f, 0.56f}
                                         : body.design.doors == 4 ? std::vector{0.43f}
                                         : sideLength > 1.35f     ? std::vector{0.28f}
                                                                  : std::vector<float>{};
        for (const float share : posts) pillars.push_back(sideWindows.x + sideLength * share);

        std::vector<float> edges{rearWindow.x,  rearWindow.y,  windscreen.x, windscreen.y,
                                 sideWindows.x, sideWindows.y, body.cowl};
        for (const float pillar : pillars) edges.insert(edges.end(), {pillar, pillar + kPillarWidth});
        std::ranges::sort(edges);
        for (const float edge : edges) {
            Extend(stations, edge, Truncate(std::ceil((edge - stations.back()) / (body.cell * 1.1f))));
        }
    }

    std::vector<float> stations;
    Vec2 rearWindow;
    Vec2 windscreen;
    Vec2 sideWindows;
    std::vector<float> pillars;
};

void DrawCabin(const BodyShape& body, Sketch& sketch) {
    const CabinPlan plan(body);
    const bool framed = body.IsDetailed();
    std::vector<float> shares{0};
    if (framed) shares.push_back(0.06f);
    Extend(shares, framed ? 0.95f : 1, body.Count(2));
    if (framed) shares.push_back(1);
    Extend(shares, 2, body.Count(3));
    if (framed) shares.push_back(2.04f);
    Extend(shares, 3, body.Count(4));

    // The side windows' rear edge leans forwards with the pillar behind it.
    const float lean =
        std::min(0.5f * (body.roofRear - body.cabinBack), 0.3f) * (body.glassEnd > body.roofRear - 0.25f ? 1 : 0.3f);
    const auto coordinate = [&](Size2 point) {
        const float z = plan.stations[point.x];
        const float share = shares[point.y];
        const float reach = z < body.glassEnd ? InverseLerp(body.cabinBack, body.glassEnd, z)
                                              : InverseLerp(body.glassEnd + 0.8f, body.glassEnd, z);
        return Vec2(z - std::min(lean, 0.8f * (body.glassEnd - body.cabinBack)) * reach * Clamp01(1 - share), share);
    };
    const Size2 points{plan.stations.size(), shares.size()};

    const Finish& frame = body.design.era == Era::Chrome ? kChrome : kGlossBlack;
    const auto finishOf = [&](Size2 cell) -> const Finish& {
        const float z = (plan.stations[cell.x] + plan.stations[cell.x + 1]) / 2;
        const float share = (shares[cell.y] + shares[cell.y + 1]) / 2;
        const auto within = [z](Vec2 range) { return z > range.x && z < range.y; };
        if (share > 2 && z > plan.windscreen.y) return kGlossBlack;
        if (share > 2 && (within(plan.windscreen) || within(plan.rearWindow))) return share < 2.04f ? frame : kGlass;
        if (share > 1 || z < plan.sideWindows.x) return kPaint;
        if (share < 0.06f || share > 0.95f) return frame;
        const bool post = std::ranges::any_of(plan.pillars, [&](float at) { return within({at, at + kPillarWidth}); });
        return post || z > plan.sideWindows.y ? kGlossBlack : kGlass;
    };
    const SkinGrid grid(body.cabin, points, coordinate);
    for (const Finish* finish : {&kPaint, &kGlass, &kGlossBlack, &kChrome}) {
        sketch.AddPair(*finish, grid.Cells([&](Size2 cell) { return &finishOf(cell) == finish; }));
    }
    if (!body.IsDetailed()) return;

    MeshData lining = grid.Cells([&](Size2 cell) { return &finishOf(cell) != &kGlass; });
    lining.Flip();
    sketch.AddPair(kCloth, std::move(lining));
}

void DrawMirror(const BodyShape& body, Sketch& sketch) {
    const float z = glm::mix(body.cowl, body.roofFront, 0.42f);
    const Vec3 foot{-body.BeltHalfWidth(z), body.BeltHeight(z) + 0.01f, z};
    const Vec3 size = Vec3(0.17f, 0.1f, 0.08f) * (body.design.clearance > 0.22f ? 1.35f : 1);
    const Vec3 centre{-body.halfWidth + 0.03f - size.x * 0.3f, foot.y + size.y * 0.7f, z - 0.03f};
    const Quat turn = Euler(0, -12, 0);
    const Era era = body.design.era;
    sketch.AddPair(era == Era::Modern   ? kPaint
                   : era == Era::Chrome ? kChrome
                                        : kPlastic,
                   SoftBox(centre, size, 0.032f, turn));
    if (!body.IsDetailed()) return;
    sketch.AddPair(
        kChrome,
        MeshBuilder().Box(centre - turn * kForward * size.z * 0.5f, Vec3(Vec2(size) - 0.05f, 0.004f), turn).Take());
    sketch.AddPair(kPlastic, MeshBuilder().Beam(foot, centre - kUp * 0.02f, {0.05f, 0.025f}).Take());
}

void DrawDoors(const BodyShape& body, Sketch& sketch) {
    const CabinPlan plan(body);
    const float low = body.design.clearance + 0.12f;
    const auto top = [&](float z) { return body.WallTop(body.DistanceAt(z)) - 0.004f; };
    const auto seam = [&](std::initializer_list<Vec2> path) {
        sketch.AddPair(kShadow, Seam(body.side, path, 0.009f, body.cell));
    };
    const auto handle = [&](float z) {
        const float height = top(z) - body.Shoulder() - 0.075f;
        const Era era = body.design.era;
        sketch.AddPair(kShadow,
                       Decal(body.side, {{z + 0.085f, z + 0.235f}, {height - 0.014f, height + 0.02f}}, 0.004f, 1));
        sketch.AddPair(era == Era::Modern   ? kPaint
                       : era == Era::Chrome ? kChrome
                                            : kPlastic,
                       SoftBox(body.side.Above({z + 0.16f, height + 0.01f}, 0.014f), {0.026f, 0.026f, 0.18f}, 0.01f));
    };

    const float hinge = std::min(body.cowl - 0.04f, body.frontAxle - body.archRadius - 0.1f);
    const float rearmost = body.rearAxle + body.archRadius + 0.08f;
    const float latch =
        std::max(plan.pillars.empty() ? body.glassEnd - 0.1f : plan.pillars.back() + kPillarWidth / 2, rearmost);
    seam({{hinge, top(hinge)},
          {hinge + 0.02f, low + 0.12f},
          {hinge - 0.05f, low},
          {latch + 0.07f, low},
          {latch, low + 0.14f},
          {latch, top(latch)}});
    handle(latch);
    if (body.design.doors < 4) return;

    const float end = std::max(body.glassEnd - 0.12f, body.rearAxle + 0.05f);
    const float overArch = std::min(body.design.wheelRadius + body.archRadius + 0.09f, top(end) - 0.1f);
    if (end >= rearmost) {
        seam({{latch + 0.07f, low}, {end, low}, {end, top(end)}});
    } else {
        seam({{latch + 0.07f, low},
              {rearmost, low},
              {rearmost - 0.04f, body.design.wheelRadius + 0.2f},
              {end + 0.1f, overArch},
              {end, top(end)}});
    }
    handle(end + 0.04f);
}

void DrawBootLid(const BodyShape& body, Sketch& sketch) {
    const Area lamps = TailLampArea(body);
    const float edge = std::clamp(lamps.across.x - 0.03f, 0.62f * body.halfWidth, 0.8f * body.halfWidth);
    const float sill = std::min(lamps.up.x - 0.03f, body.design.clearance + 0.44f);
    const float top = body.WallTop(body.Girth() - edge);
    const Vec2 onTail[] = {{0, sill}, {edge - 0.06f, sill}, {edge, std::min(sill + 0.08f, lamps.up.x)}, {edge, top - body.Shoulder()}, {edge, top - 0.02f}, {edge, top}};
    sketch.AddPair(kShadow, Seam(body.rear, onTail, 0.008f, body.cell));
    const Vec3 corner = body.rear({edge, top});
    if (body.design.openBed || body.cabinBack - corner.z < 0.2f) return;
    const Vec2 onDeck[] = {{corner.z, corner.x}, {body.cabinBack - 0.02f, corner.x}};
    sketch.AddPair(kShadow, Seam(body.deck, onDeck, 0.008f, body.cell));
}

}  // namespace

void DrawShell(const BodyShape& body, Sketch& sketch) {
    DrawWallAndDeck(body, sketch);
    DrawUnderside(body, sketch);
    DrawCabin(body, sketch);
}

void DrawFittings(const BodyShape& body, Sketch& sketch) {
    DrawMirror(body, sketch);
    const CarDesign& design = body.design;
    const Vec2 betweenArches{body.rearAxle + body.archRadius + 0.05f, body.frontAxle - body.archRadius - 0.05f};
    if (design.era != Era::Modern && design.roundness < 0.8f) {
        const float height = Lerp(design.clearance, design.deck[1], 0.46f);
        const bool bright = design.era == Era::Chrome;
        const Area moulding{betweenArches, {height, height + (bright ? 0.016f : 0.04f)}};
        sketch.AddPair(bright ? kChrome : kPlastic, Slab(body.side, moulding, 0.01f, 0.004f, body.cell * 2));
    }
    if (design.midEngined) {
        const Area intake{{betweenArches.x + 0.02f, betweenArches.x + 0.2f},
                          {design.clearance + 0.2f, design.deck[1] - 0.17f},
                          0.04f,
                          {0.04f, 0},
                          {-0.02f, 0.2f}};
        sketch.AddPair(kShadow, Decal(body.side, intake, 0.006f, body.cell));
    }
    if (design.doors == 4 && body.roofFront - body.roofRear > 1.7f) {
        MeshBuilder::Points rail;
        for (const float z : Steps(body.roofRear + 0.15f, body.roofFront - 0.2f, body.Count(8) + 1))
            rail.push_back(body.cabin({z, 2.08f}) + kUp * 0.04f);
        rail.front().y -= 0.05f;
        rail.back().y -= 0.05f;
        sketch.AddPair(kSteel, MeshBuilder().Tube(rail, 0.017f, 5).Take());
    }
    if (!body.IsDetailed()) return;
    DrawDoors(body, sketch);
    DrawBootLid(body, sketch);
}

}  // namespace oncoming
