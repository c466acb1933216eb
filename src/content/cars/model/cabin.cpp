/*
 * Lays the left half of the cabin as a single grid and sorts its cells into paint, glass, trim and
 * black by where their middles lie. `CabinPlan` decides the windows and posts along z and puts a
 * mesh line on their edges; `DrawCabin` does the same for the shares from belt to centre line.
 * Since cells end at these lines, the finishes meet in clean edges without any cutting.
 */
#include "content/cars/model/cabin.h"

namespace oncoming {
namespace {

using namespace Finishes;

// `values` must not be empty, as its last entry is the start. That entry is not repeated, and a
// count below 1 adds nothing, which lets callers pass an edge that is already reached.
void Extend(std::vector<float>& values, float to, int cells) {
    if (cells < 1) return;
    const std::vector<float> more = Steps(values.back(), to, cells);
    values.insert(values.end(), more.begin() + 1, more.end());
}

}  // namespace

CabinPlan::CabinPlan(const BodyShape& body) : stations{body.cabinBack} {
    const float rearRun = body.roofRear - body.cabinBack;
    const float frontRun = body.cowl - body.roofFront;
    rearWindow = {body.cabinBack + 0.14f * rearRun, body.roofRear - 0.14f * rearRun};
    windscreen = {body.roofFront + 0.04f * frontRun, body.cowl - 0.04f * frontRun};
    sideWindows = {body.glassEnd, body.cowl - 0.1f * frontRun};
    const float sideLength = sideWindows.y - sideWindows.x;
    // Shares count from the rear edge of the side windows. Length is tested before doors: 2.5 m of
    // glass gets posts 0.6 and 1.4 m from the rear, however many doors there are. Keep them
    // rising, since the door seams take the last as the foremost.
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
        // With cells of 0.11 a gap of 0.3 gives ceil(0.3 / 0.121) = 3 cells. Equal edges give 0
        // and are skipped.
        Extend(stations, edge, Truncate(std::ceil((edge - stations.back()) / (body.cell * 1.1f))));
    }
}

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
        // Moves the belt backwards and leaves everything from share 1 up in place. The shift is
        // greatest at `glassEnd` and fades both ways. The cap of 0.8 keeps the stations behind it
        // in order: with 0.5 m from `cabinBack` to `glassEnd`, the shift is at most 0.4.
        return Vec2(z - std::min(lean, 0.8f * (body.glassEnd - body.cabinBack)) * reach * Clamp01(1 - share), share);
    };
    const Size2 points{plan.stations.size(), shares.size()};

    const Finish& frame = body.design.era == Era::Chrome ? kChrome : kGlossBlack;
    // The order of the tests matters: the frame comes before the posts, so it runs across them. It
    // has to return a reference, because the finishes are told apart by address below.
    const auto finishOf = [&](Size2 cell) -> const Finish& {
        const float z = (plan.stations[cell.x] + plan.stations[cell.x + 1]) / 2;
        const float share = (shares[cell.y] + shares[cell.y + 1]) / 2;
        const auto within = [z](Vec2 range) { return z > range.x && z < range.y; };
        if (share > 2 && z > plan.windscreen.y) return kGlossBlack;
        if (share > 2 && (within(plan.windscreen) || within(plan.rearWindow))) return share < 2.04f ? frame : kGlass;
        if (share > 1 || z < plan.sideWindows.x) return kPaint;
        if (share < 0.06f || share > 0.95f) return frame;
        const bool post =
            std::ranges::any_of(plan.pillars, [&](float at) { return within({at, at + CabinPlan::kPillarWidth}); });
        return post || z > plan.sideWindows.y ? kGlossBlack : kGlass;
    };
    const SkinGrid grid(body.cabin, points, coordinate);
    for (const Finish* finish : {&kPaint, &kGlass, &kGlossBlack, &kChrome}) {
        sketch.AddPair(*finish, grid.Cells([&](Size2 cell) { return &finishOf(cell) == finish; }));
    }
    if (!body.IsDetailed()) return;

    MeshData lining = grid.Cells([&](Size2 cell) { return &finishOf(cell) != &kGlass; });
    // Turned to face inwards, so that the pillars and roof are also seen from the seats.
    lining.Flip();
    sketch.AddPair(kCloth, std::move(lining));
}

}  // namespace oncoming
