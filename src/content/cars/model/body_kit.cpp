/*
 * Draws the swappable pieces by laying slabs, decals and lofted strips on the surfaces of a
 * BodyShape, so a piece follows whatever body it is given. Callers go through the slot table,
 * which pairs a slot with its draw function; the pack number picks the variant. Positions are in
 * metres, with z forward and the left side at negative x. Many pieces are drawn for one side and
 * mirrored by `AddPair`. TuningPoints places the markers from the same surfaces.
 */
#include "content/cars/model/body_kit.h"

#include "engine/render/mesh_builder.h"

namespace oncoming {
namespace {

using namespace Finishes;

// A positive taper makes one end narrower by moving both edges by the same amount in opposite
// directions, so the area stays symmetrical.
Area OnCentreLine(Vec2 along, float halfWidth, float corner, float taper = 0) {
    return {along, {-halfWidth, halfWidth}, corner, {taper, -taper}};
}

/// A blister that rises towards the front, where it is open. `area` is by z and x.
void DrawScoop(const BodyShape& body, const Skin& skin, const Area& area, float height, const Finish& finish,
               Sketch& sketch) {
    // Lofts five cross sections from back to front. The sine lets the height grow quickly and then
    // level off: 0, 0.38, 0.71, 0.92 and 1 times `height`. The outer points have a negative rise,
    // which sinks the edges into the skin and leaves no gap.
    std::vector<MeshBuilder::Points> rows;
    for (const float along : Steps(0, 1, 4)) {
        MeshBuilder::Points& row = rows.emplace_back();
        for (const auto [across, rise] :
             {std::pair{0.0f, -0.2f}, {0.06f, 0.75f}, {0.2f, 1}, {0.8f, 1}, {0.94f, 0.75f}, {1, -0.2f}}) {
            row.push_back(skin.Above(area.At({along, across}), height * rise * std::sin(along * kPi / 2)));
        }
    }
    MeshBuilder::Points mouth(rows.back().rbegin(), rows.back().rend());
    // The dark mouth is set back a little inside the opening, by 12 mm at full fineness.
    for (Vec3& point : mouth) point.z -= 0.012f * body.fineness;
    sketch.Add(finish, MeshBuilder().Loft(rows).Take());
    sketch.Add(kShadow, MeshBuilder().Polygon(mouth).Take());
}

void DrawHood(const BodyShape& body, int pack, Sketch& sketch) {
    const float w = body.halfWidth;
    const float back = body.roof({body.cowl, 0}).z + 0.04f;
    // The bonnet ends 2 cm behind the top of the front wall, but is kept at least 10 cm long so
    // that the areas below never turn inside out.
    const float front = std::max(body.front({0.5f * w, body.design.size.y}).z - 0.02f, back + 0.1f);
    // Takes shares of the bonnet's length, from the windscreen to the nose. With the back at 0.6
    // and the front at 1.6, along(0.1, 0.84) covers 0.7 to 1.44.
    const auto along = [&](float from, float to) { return Vec2(Lerp(back, front, from), Lerp(back, front, to)); };
    if (body.IsDetailed()) {
        const Vec2 path[] = {
            {back - 0.1f, 0.7f * w}, {front - 0.1f, 0.52f * w}, {front, 0.44f * w}, {front + 0.01f, 0}};
        sketch.AddPair(kShadow, Seam(body.deck, path, 0.012f, body.cell * 0.6f));
    }
    // The stock hood is no more than a faint bulge and a seam, so on a coarse body this pack draws
    // nothing.
    if (pack == 0) {
        const Area bulge = OnCentreLine(along(0.1f, 0.84f), 0.3f * w, 0.05f, 0.1f * w);
        if (body.IsDetailed()) sketch.Add(kPaint, Slab(body.deck, bulge, 0.011f, 0.05f, body.cell * 1.6f));
    } else if (pack == 1) {
        sketch.Add(kPaint, Slab(body.deck, OnCentreLine(along(0.1f, 0.86f), 0.17f * w, 0.08f, 0.04f), 0.03f, 0.06f,
                                body.cell * 1.4f));
        const Area louvres{along(0.2f, 0.62f), {0.33f * w, 0.54f * w}, 0, {-0.02f, -0.05f}};
        sketch.AddPair(kShadow, Decal(body.deck, louvres, 0.005f, body.cell));
        // Five slats over the dark patch, starting at 0.04, 0.245, 0.45, 0.655 and 0.86 of its
        // length. The last ends at 0.95, still inside it. They stand 16 mm high against the
        // patch's 5 mm.
        for (const float at : Steps(0.04f, 0.86f, 4))
            sketch.AddPair(kCarbon, Slab(body.deck, louvres.Part({at, at + 0.09f}, {0, 1}), 0.016f, 0.005f, 1));
    } else {
        sketch.Add(kCarbon, Slab(body.deck, OnCentreLine(along(0.02f, 0.94f), 0.58f * w, 0.06f, 0.14f * w), 0.008f,
                                 0.004f, body.cell));
        DrawScoop(body, body.deck, OnCentreLine(along(0.12f, 0.66f), 0.22f * w, 0, -0.03f), 0.075f, kPaint, sketch);
    }
}

void DrawSkirt(const BodyShape& body, int pack, Sketch& sketch) {
    const float floor = body.design.clearance;
    // From the rear arch to the front one, leaving 3 cm free at both.
    const Vec2 along{body.rearAxle + body.archRadius + 0.03f, body.frontAxle - body.archRadius - 0.03f};
    // Heights in `up` count from the floor of the body, so negative ones hang below it.
    const auto strip = [&](const Finish& finish, Vec2 up, float lift, float bevel, Vec2 rise = {}) {
        sketch.AddPair(finish, Slab(body.side, {along, up + floor, 0, rise}, lift, bevel, body.cell * 2));
    };
    if (pack == 0) return strip(kPlastic, {0, 0.05f}, 0.012f, 0.01f);
    if (pack == 1) {
        strip(kPaint, {-0.02f, 0.11f}, 0.045f, 0.025f, {0, -0.06f});
        const Area duct{
            {along.x + 0.05f, along.x + 0.3f}, Vec2(0.02f, 0.08f) + floor, 0.012f, {0, -0.025f}, {0, 0.04f}};
        // The duct is lifted 5 cm, just over the 4.5 cm of the strip beneath; any less and the
        // strip would cover it.
        return sketch.AddPair(kShadow, Decal(body.side, duct, 0.05f, body.cell));
    }
    strip(kGlossBlack, {0, 0.08f}, 0.03f, 0.02f);
    // A thin blade that sticks out 11.5 cm just under the floor. The fin below stands on its rear
    // end.
    strip(kCarbon, {-0.022f, -0.004f}, 0.115f, 0.004f);
    const Vec3 corner = body.side.Above({along.x, floor}, 0.11f);
    const Vec3 fin[] = {corner, corner + kUp * 0.13f, corner + Vec3(0, 0.11f, 0.08f), corner + kForward * 0.26f};
    // The same four corners are used twice, in opposite order, so that the flat fin can be seen
    // from both sides.
    sketch.AddPair(kCarbon,
                   MeshBuilder().Quad(fin[0], fin[1], fin[2], fin[3]).Quad(fin[3], fin[2], fin[1], fin[0]).Take());
}

/// A band round a wheel arch. Its section runs from the edge outwards, as (distance from the edge, lift).
MeshData ArchBand(const BodyShape& body, float axle, std::initializer_list<Vec2> section) {
    std::vector<MeshBuilder::Points> rows;
    for (const Vec2 step : section) {
        // The path climbs from the floor behind the wheel, over the arch and down to the floor in
        // front. Each step of the section gives a path with the same number of points, which the
        // loft needs to join them.
        std::vector<Vec2> path{{axle - body.archRadius - step.x, body.design.clearance}};
        // At least four segments, so that the arch still looks round on a coarse body.
        for (const float angle : Steps(180, 0, std::max(body.Count(14), 4)))
            path.push_back(body.Arch(axle, angle, step.x));
        path.emplace_back(axle + body.archRadius + step.x, body.design.clearance);
        MeshBuilder::Points& row = rows.emplace_back();
        // This is the left side, where outwards is towards negative x. A negative lift sinks the
        // band into the body, and the sections use that at both ends to hide their edges.
        for (const Vec2 at : path) row.push_back(body.side(at) - kRight * step.y);
    }
    MeshData band = MeshBuilder().Loft(rows, 50).Take();
    band.Flip();
    return band;
}

void DrawFender(const BodyShape& body, int pack, Sketch& sketch) {
    // A body that sits high gets plastic cladding as its stock piece. Others get a thin painted
    // lip, which is dropped on a coarse body.
    const bool rugged = body.design.clearance > 0.22f;
    for (const float axle : {body.frontAxle, body.rearAxle}) {
        if (pack == 0 && rugged) {
            sketch.AddPair(
                kPlastic,
                ArchBand(body, axle, {{-0.006f, -0.02f}, {-0.006f, 0.018f}, {0.05f, 0.016f}, {0.06f, -0.003f}}));
        } else if (pack == 0) {
            if (body.IsDetailed())
                sketch.AddPair(
                    kPaint,
                    ArchBand(body, axle, {{-0.004f, -0.02f}, {-0.004f, 0.011f}, {0.016f, 0.011f}, {0.04f, -0.002f}}));
        } else if (pack == 1) {
            sketch.AddPair(kPlastic, ArchBand(body, axle,
                                              {{-0.008f, -0.02f},
                                               {-0.008f, 0.05f},
                                               {0.02f, 0.048f},
                                               {0.06f, 0.012f},
                                               {0.075f, 0.01f},
                                               {0.078f, -0.003f}}));
            // Seven rivets on an arch, 6.6 cm from its edge, on the flat part of the band between
            // 6 and 7.5 cm. The band lies about 11 mm off the body there, so 9 mm of a rivet
            // shows.
            for (const float angle : Steps(10, 170, 6)) {
                const Vec3 rivet = body.side(body.Arch(axle, angle, 0.066f));
                sketch.AddPair(kChrome, MeshBuilder().Cylinder(rivet, rivet - kRight * 0.02f, 0.011f, 0, 4).Take());
            }
        } else {
            sketch.AddPair(
                kPaint,
                ArchBand(body, axle,
                         {{-0.008f, -0.02f}, {-0.008f, 0.06f}, {0.025f, 0.06f}, {0.07f, 0.04f}, {0.15f, -0.003f}}));
        }
    }
    if (pack < 2) return;
    // The flare of this pack reaches 15 cm from the arch, so the gills start 2 cm beyond it.
    const float behindArch = body.frontAxle - body.archRadius - 0.17f;
    // Three gills, 7 cm apart and 3.5 cm high.
    for (const float height : Steps(0.02f, 0.16f, 2)) {
        const Area gill{{behindArch - 0.14f, behindArch},
                        Vec2(0, 0.035f) + body.design.wheelRadius + 0.06f + height,
                        0,
                        {},
                        {0.02f, 0.02f}};
        sketch.AddPair(kShadow, Decal(body.side, gill, 0.007f, body.cell));
    }
}

// The boot must be over a metre long. A hatchback or a pickup carries its spoiler on the roof.
bool HasBoot(const BodyShape& body) { return !body.design.openBed && body.roofRear - body.tail > 1; }

/// The line across the car on which a spoiler stands: the end of the boot, or of the roof where there is no boot.
Vec3 SpoilerFoot(const BodyShape& body, float across) {
    // `across` runs from 0 in the middle to 1 at the end. On the cabin surface share 3 is the
    // middle of the roof and share 2 its edge, hence the subtraction.
    if (!HasBoot(body)) return body.cabin({body.roofRear + 0.03f, 3 - across});
    const Vec3 edge = body.rear({across * 0.86f * body.halfWidth, body.design.size.y});
    return body.deck({edge.z + 0.05f, edge.x});
}

/// `section` is (z, y) about the foot, clockwise when z points to the right.
MeshData Blade(const BodyShape& body, const std::vector<Vec2>& section,
               const std::function<Vec3(float across)>& footAt) {
    // Builds one half, from the middle to the tip; the caller's `AddPair` supplies the other. The
    // first point is repeated to close the section.
    std::vector<MeshBuilder::Points> rows;
    for (const float across : Steps(0, 1, body.Count(6))) {
        MeshBuilder::Points& row = rows.emplace_back();
        for (const Vec2 point : section) row.push_back(footAt(across) + Vec3(0, point.y, point.x));
        row.push_back(row.front());
    }
    // Skips that repeated point, which would give the end cap an edge of no length.
    const MeshBuilder::Points end(rows.back().rbegin() + 1, rows.back().rend());
    return MeshBuilder().Loft(rows, 50).Polygon(end).Take();
}

void DrawSpoiler(const BodyShape& body, int pack, Sketch& sketch) {
    const auto onBody = [&](float across) { return SpoilerFoot(body, across); };
    if (pack == 0) {
        return sketch.AddPair(
            kPaint,
            Blade(body, {{-0.06f, -0.02f}, {-0.12f, 0.065f}, {-0.1f, 0.07f}, {0, 0.025f}, {0.12f, -0.01f}}, onBody));
    }
    const bool race = pack == 2;
    // The tall race wing needs a boot to stand on. On a roof it keeps the 12 cm of the street
    // wing.
    const float height = race && HasBoot(body) ? 0.27f : 0.12f;
    const Vec3 middle = onBody(0) + Vec3(0, height, race ? -0.04f : 0.02f);
    // The race wing reaches 10 cm past its foot, while the street wing stops 2 cm short of it.
    const float span = race ? std::abs(onBody(1).x) + 0.1f : std::abs(onBody(1).x) - 0.02f;
    const auto onWing = [&](float across) {
        // Both wings sweep 3 cm forward at the tips. The street wing also droops by 2.5 cm there,
        // and half way out by a quarter of that.
        return middle + Vec3(-span * across, race ? 0 : -0.025f * across * across, 0.03f * across * across);
    };
    const float chord = race ? 0.15f : 0.11f;
    const std::vector<Vec2> aerofoil{{-chord, 0.035f},        {0, 0.018f},
                                     {chord * 0.85f, 0.012f}, {chord, 0},
                                     {chord * 0.6f, -0.016f}, {-chord * 0.2f, -0.008f}};
    sketch.AddPair(race ? kCarbon : kPaint, Blade(body, aerofoil, onWing));
    if (race) {
        sketch.AddPair(kSteel, MeshBuilder()
                                   .Beam(onBody(0.5f) + Vec3(0, -0.02f, 0.08f),
                                         Vec3(onBody(0.5f).x, middle.y, middle.z), {0.012f, 0.08f})
                                   .Take());
        sketch.AddPair(kPaint, SoftBox(onWing(1), {0.012f, 0.14f, 0.34f}, 0.005f, Euler(6, 0, 0)));
    } else {
        const Vec3 foot = onBody(0.9f);
        const Vec3 head = onWing(0.94f);
        // The leg is 4 cm taller than the gap it spans, so that it runs into both the body and the
        // wing.
        sketch.AddPair(kPaint, SoftBox({head.x, (foot.y + head.y) / 2, head.z + 0.03f},
                                       {0.04f, head.y - foot.y + 0.04f, 0.16f}, 0.016f, Euler(-14, 0, 0)));
    }
}

void DrawRoofIntake(const BodyShape& body, int pack, Sketch& sketch) {
    const float front = body.roofFront - 0.12f;
    // A short roof shortens the scoops, but never below 25 cm. With 0.3 m of room, packs 0 and 1
    // both get 0.3 m instead of 0.36 and 0.85.
    const float room = std::max(front - body.roofRear, 0.25f);
    if (pack == 0)
        return DrawScoop(body, body.roof, OnCentreLine({front - std::min(room, 0.36f), front}, 0.14f, 0, -0.03f),
                         0.055f, kPaint, sketch);
    if (pack == 1)
        return DrawScoop(body, body.roof, OnCentreLine({front - std::min(room, 0.85f), front}, 0.09f, 0, -0.06f), 0.1f,
                         kCarbon, sketch);
    // Two scoops, from -0.34 to -0.14 and from 0.14 to 0.34, so the pair is symmetrical.
    for (const float x : {-0.34f, 0.14f})
        DrawScoop(body, body.roof, {{front - std::min(room, 0.3f), front}, {x, x + 0.2f}}, 0.05f, kPaint, sketch);
}

// The rims have no row here, so code that walks the table must handle them by itself.
constexpr KitSlot kSlots[] = {
    {ModelDetail::Lattice, false, DrawGrille, {0.25f, 0.15f, 1}},
    {ModelDetail::FrontBumper, false, DrawFrontBumper, {0.45f, 0.2f, 1}},
    {ModelDetail::RearBumper, false, DrawRearBumper, {0.45f, 0.15f, -1}},
    {ModelDetail::Hood, false, DrawHood, {0.5f, 0.9f, 1}},
    {ModelDetail::Skirt, false, DrawSkirt, {1, 0.3f, 0.7f}},
    {ModelDetail::Fender, false, DrawFender, {1, 0.15f, 0.9f}},
    {ModelDetail::Spoiler, true, DrawSpoiler, {0.7f, 0.35f, -1}},
    {ModelDetail::AirIntakeUp, true, DrawRoofIntake, {0.6f, 0.5f, 1}},
};

}  // namespace

std::span<const KitSlot> KitSlots() { return kSlots; }

const KitSlot* FindKitSlot(ModelDetail slot) {
    // A hit points into the constant table, so it stays valid for the whole run and must not be
    // freed.
    const auto found = std::ranges::find(kSlots, slot, &KitSlot::slot);
    return found == std::end(kSlots) ? nullptr : found;
}

std::vector<Vec3> TuningPoints(const BodyShape& body, ModelDetail slot) {
    constexpr float kOff = 0.05f;
    // Takes the left point and returns the right one first.
    const auto pair = [](Vec3 left) { return std::vector{left * Vec3(-1, 1, 1), left}; };
    const float low = body.design.clearance + 0.1f;
    const float outside = body.halfWidth + kOff;
    switch (slot) {
        case ModelDetail::Lattice:
            return {body.front.Above({0, body.WallTop(0) - 0.1f}, kOff)};
        case ModelDetail::FrontBumper:
            // Off to one side, which keeps this marker away from the one on the grille.
            return {body.front.Above({-0.6f * body.halfWidth, low}, kOff)};
        case ModelDetail::RearBumper:
            return {body.rear.Above({0, low + 0.1f}, kOff)};
        case ModelDetail::Hood:
            return {body.deck.Above({glm::mix(body.cowl, body.nose, 0.4f), 0}, kOff)};
        case ModelDetail::Skirt:
            return pair({-outside, low, 0});
        case ModelDetail::Fender:
            // An angle of 90 is the top of the arch, so 110 lies a little behind it.
            return pair(body.side.Above(body.Arch(body.frontAxle, 110, 0.12f), kOff));
        case ModelDetail::Spoiler:
            return {SpoilerFoot(body, 0) + kUp * 0.15f};
        case ModelDetail::AirIntakeUp:
            return {body.roof.Above({body.roofFront - 0.25f, 0}, kOff)};
        case ModelDetail::Disks: {
            const float hub = body.design.wheelRadius;
            return {{-outside, hub, body.frontAxle},
                    {outside, hub, body.frontAxle},
                    {-outside, hub, body.rearAxle},
                    {outside, hub, body.rearAxle}};
        }
        default:
            // A slot without a place of its own gets the foot of the windscreen, so the result is
            // never empty.
            return {body.deck({body.cowl, 0})};
    }
}

}  // namespace oncoming
