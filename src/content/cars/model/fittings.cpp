/*
 * Adds the small parts that lie on the finished curves of a body: mirrors, mouldings, an air
 * intake, roof rails and the seams of doors and boot. Positions are derived from the axles, the
 * arches, the lamps and the posts of `CabinPlan`, then placed through the body's skins, so they
 * follow any design. Mirrors, mouldings, intake and rails are drawn for coarse bodies too; door
 * and boot seams need a detailed one.
 */
#include "content/cars/model/body_shell.h"
#include "content/cars/model/cabin.h"
#include "engine/render/mesh_builder.h"

namespace oncoming {
namespace {

using namespace Finishes;

/// Of handles and mirrors.
const Finish& FittingFinish(Era era) { return era == Era::Modern ? kPaint : era == Era::Chrome ? kChrome : kPlastic; }

void DrawMirror(const BodyShape& body, Sketch& sketch) {
    const float z = glm::mix(body.cowl, body.roofFront, 0.42f);
    const Vec3 foot{-body.BeltHalfWidth(z), body.BeltHeight(z) + 0.01f, z};
    const Vec3 size = Vec3(0.17f, 0.1f, 0.08f) * (body.design.clearance > 0.22f ? 1.35f : 1);
    // Nearly all of the housing stands clear of the body: at a width of 0.17 its middle is 2 cm
    // outside the widest point, and its outer end about 10 cm.
    const Vec3 centre{-body.halfWidth + 0.03f - size.x * 0.3f, foot.y + size.y * 0.7f, z - 0.03f};
    const Quat turn = Euler(0, -12, 0);
    sketch.AddPair(FittingFinish(body.design.era), SoftBox(centre, size, 0.032f, turn));
    if (!body.IsDetailed()) return;
    // The glass: a thin plate on the housing's rear face, 5 cm smaller each way and turned with
    // it.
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
    // A dark recess with a bar across it, both ahead of the seam at `z` and below the curve of the
    // shoulder.
    const auto handle = [&](float z) {
        const float height = top(z) - body.Shoulder() - 0.075f;
        sketch.AddPair(kShadow,
                       Decal(body.side, {{z + 0.085f, z + 0.235f}, {height - 0.014f, height + 0.02f}}, 0.004f, 1));
        sketch.AddPair(FittingFinish(body.design.era),
                       SoftBox(body.side.Above({z + 0.16f, height + 0.01f}, 0.014f), {0.026f, 0.026f, 0.18f}, 0.01f));
    };

    // The front seam keeps 10 cm behind the front arch, even where the cowl lies further forward.
    const float hinge = std::min(body.cowl - 0.04f, body.frontAxle - body.archRadius - 0.1f);
    const float rearmost = body.rearAxle + body.archRadius + 0.08f;
    // The seam runs up the middle of the foremost post, or just behind the glass if there is none,
    // but no nearer to the rear arch than `rearmost`.
    const float latch = std::max(
        plan.pillars.empty() ? body.glassEnd - 0.1f : plan.pillars.back() + CabinPlan::kPillarWidth / 2, rearmost);
    seam({{hinge, top(hinge)},
          {hinge + 0.02f, low + 0.12f},
          {hinge - 0.05f, low},
          {latch + 0.07f, low},
          {latch, low + 0.14f},
          {latch, top(latch)}});
    handle(latch);
    if (body.design.doors < 4) return;

    const float end = std::max(body.glassEnd - 0.12f, body.rearAxle + 0.05f);
    // 9 cm over the arch, yet at least 10 cm below the wall's top, so the seam still has a stretch
    // to climb.
    const float overArch = std::min(body.design.wheelRadius + body.archRadius + 0.09f, top(end) - 0.1f);
    if (end >= rearmost) {
        // Starts at the lower rear corner of the front door, whose rear seam serves as this door's
        // front edge.
        seam({{latch + 0.07f, low}, {end, low}, {end, top(end)}});
    } else {
        // The door reaches back over the wheel, so its seam leaves the sill ahead of the arch and
        // passes above it.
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
    // `WallTop` takes a coordinate of `front`, while `edge` counts from the middle of the tail,
    // hence the subtraction.
    const float top = body.WallTop(body.Girth() - edge);
    const Vec2 onTail[] = {{0, sill},
                           {edge - 0.06f, sill},
                           {edge, std::min(sill + 0.08f, lamps.up.x)},
                           {edge, top - body.Shoulder()},
                           {edge, top - 0.02f},
                           {edge, top}};
    sketch.AddPair(kShadow, Seam(body.rear, onTail, 0.008f, body.cell));
    const Vec3 corner = body.rear({edge, top});
    // A bed has no lid, and less than 20 cm of deck leaves no room for one.
    if (body.design.openBed || body.cabinBack - corner.z < 0.2f) return;
    const Vec2 onDeck[] = {{corner.z, corner.x}, {body.cabinBack - 0.02f, corner.x}};
    sketch.AddPair(kShadow, Seam(body.deck, onDeck, 0.008f, body.cell));
}

}  // namespace

void DrawFittings(const BodyShape& body, Sketch& sketch) {
    DrawMirror(body, sketch);
    const CarDesign& design = body.design;
    const Vec2 betweenArches{body.rearAxle + body.archRadius + 0.05f, body.frontAxle - body.archRadius - 0.05f};
    if (design.era != Era::Modern && design.roundness < 0.8f) {
        // With a clearance of 0.15 and a deck of 0.95 at the windscreen this gives 0.518.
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
        // The extra cell keeps at least one point between the ends, even on the coarsest body, so
        // that the rail still rises off the roof.
        for (const float z : Steps(body.roofRear + 0.15f, body.roofFront - 0.2f, body.Count(8) + 1))
            rail.push_back(body.cabin({z, 2.08f}) + kUp * 0.04f);
        // The rail floats 4 cm up; lowering its ends by 5 sinks them 1 cm into the roof.
        rail.front().y -= 0.05f;
        rail.back().y -= 0.05f;
        sketch.AddPair(kSteel, MeshBuilder().Tube(rail, 0.017f, 5).Take());
    }
    if (!body.IsDetailed()) return;
    DrawDoors(body, sketch);
    DrawBootLid(body, sketch);
}

}  // namespace oncoming
