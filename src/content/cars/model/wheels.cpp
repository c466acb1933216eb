/*
 * Builds wheels and brakes mostly from profiles turned round the axle. Each profile point is a
 * radius and a place along x, and the order of the points decides which side of the surface faces
 * out. Tyre, Brake and PlainWheel pass their parts through a Sketch to get finishes, while Rim and
 * DistantRim return plain builder meshes with vertex colours. Rims and brakes share one unscaled
 * radius, and the tyre carries a blend shape for the change of rim size.
 */
#include "content/cars/model/wheels.h"

#include "engine/render/mesh_builder.h"

namespace oncoming {
namespace {

/// Lengths are shares of the rim's radius.
struct RimDesign {
    int spokes;
    Vec2 width;   ///< Of a spoke, at the hub and at the lip.
    float fork;   ///< Degrees by which each spoke splits in two; 0 leaves it whole.
    float twist;  ///< Degrees.
    float dish;   ///< How deep the spokes lie behind the lip.
    float hub;
};

// Picked by the `design` argument of Rim and DistantRim, which must be in 0..kRimDesigns - 1, as
// it is not checked there.
constexpr RimDesign kRims[kRimDesigns] = {
    {5, {0.26f, 0.2f}, 0, 0, 0.06f, 0.24f},  {14, {0.08f, 0.07f}, 0, 0, 0.04f, 0.26f},
    {5, {0.1f, 0.09f}, 9, 0, 0.05f, 0.22f},  {8, {0.42f, 0.48f}, 0, 0, 0.12f, 0.6f},
    {6, {0.34f, 0.36f}, 0, 0, 0.24f, 0.4f},  {7, {0.14f, 0.28f}, 0, 22, 0.04f, 0.24f},
    {6, {0.17f, 0.15f}, 0, 0, 0.26f, 0.22f}, {3, {0.2f, 0.2f}, 17, 0, 0.1f, 0.28f},
    {7, {0.07f, 0.06f}, 15, 0, 0.05f, 0.2f}, {12, {0.035f, 0.035f}, 30, 0, 0.16f, 0.2f},
};

constexpr Color kBarrel{0.3f, 0.3f, 0.3f};

/// A lathe's axis is y; a wheel's is x.
const Mat4 kOntoAxle = Compose({}, Euler(0, 0, -90));

MeshData Turned(const std::vector<Vec2>& profile, int sides, Color color = kWhite) {
    return MeshBuilder().Paint(color).Place(kOntoAxle).Lathe(profile, sides, 50).Take();
}

std::vector<Vec2> TyreProfile(WheelSize size, float rimShare) {
    const float rim = size.radius * rimShare - 0.004f;
    const float half = size.width / 2;
    // Runs from the inner side over the tread to the outer side and back down to the rim, so the
    // surface faces away from the axle. The open ends lie 4 mm inside the rim's radius.
    return {{rim, -half},
            {size.radius - 0.02f, -half},
            {size.radius, 0.03f - half},
            {size.radius, half - 0.035f},
            {size.radius - 0.014f, half - 0.008f},
            {Lerp(rim, size.radius, 0.5f), half + 0.004f},
            {rim, half - 0.01f}};
}

/// A bar with a flat face and two sides, from the hub to the lip.
void AddSpoke(MeshBuilder& rim, const RimDesign& design, float radius, float face, Vec2 angles) {
    std::vector<MeshBuilder::Points> rows;
    for (const float along : {0.0f, 0.6f, 1.0f}) {
        const Quat turn = AngleAxis(Lerp(angles.x, angles.y, along), kRight);
        const float half = Lerp(design.width.x, design.width.y, along) * radius / 2;
        // Starts at 0.7 of the hub's radius, under the hub's edge, and ends at 0.93 of the rim's,
        // within the lip, so that neither end shows a gap.
        const float out = Lerp(design.hub * 0.7f, 0.93f, along) * radius;
        // The extra depth fades with the square of the way left: 0.1 of the radius at the hub,
        // 0.016 at the middle row and 0 at the lip.
        const float x = face - radius * (design.dish + 0.1f * (1 - along) * (1 - along));
        MeshBuilder::Points& row = rows.emplace_back();
        // Across the bar and back from its face: the flat part covers 0.8 of the half width, and
        // the sides fall back 3 cm.
        for (const Vec2 corner : {Vec2(-1.15f, 0.03f), Vec2(-0.8f, 0), Vec2(0.8f, 0), Vec2(1.15f, 0.03f)}) {
            row.push_back(turn * Vec3(x - corner.y, out, corner.x * half));
        }
    }
    // With more than 10 bars the middle row is dropped to save triangles. A fork counts double, so
    // 5 forked spokes keep it and 7 lose it.
    if (design.spokes * (design.fork > 0 ? 2 : 1) > 10) rows.erase(rows.begin() + 1);
    rim.Loft(rows, 40);
}

}  // namespace

MeshData Tyre(WheelSize size, int sides) {
    Sketch sketch;
    sketch.Add(Finishes::kRubber,
               MeshBuilder().Place(kOntoAxle).Lathe(TyreProfile(size, kRimShare.x), sides, 180).Take());
    MeshData tyre = sketch.Merged();
    // The blend shape squeezes the side wall towards the tread.
    const float shoulder = size.radius - 0.02f;
    for (const Vec3 position : tyre.positions) {
        const Vec3 outward{0, position.y, position.z};
        // 0 at the shoulder and 1 at the inner edge, so the tread stays put. With a radius of 0.32
        // the inner edge moves by 0.32 * 0.2 = 0.064, from 0.1752 to 0.2392, again 4 mm inside the
        // rim.
        const float share = InverseLerp(shoulder, size.radius * kRimShare.x - 0.004f, glm::length(outward));
        tyre.blendOffsets.push_back(Normalized(outward) * (share * size.radius * (kRimShare.y - kRimShare.x)));
    }
    return tyre;
}

MeshData Rim(int design, WheelSize size, int sides) {
    const RimDesign& look = kRims[design];
    const float radius = size.radius * kUnscaledRimShare;
    const float face = size.width / 2;
    const float spokes = face - radius * look.dish;
    const float hub = spokes - radius * 0.08f;

    MeshBuilder rim;
    rim.Add(Turned({{radius * 1.02f, face - 0.012f},
                    {radius * 0.98f, face + 0.002f},
                    {radius * 0.92f, face - 0.004f},
                    {radius * 0.88f, spokes - 0.025f}},
                   sides));
    // Begins at the last point of the lip, so the two meet. It runs towards -x and so faces the
    // axle, as the inside of the rim.
    rim.Add(Turned({{radius * 0.88f, spokes - 0.025f}, {radius * 0.86f, -face}}, sides, kBarrel));
    rim.Add(Turned(
        {{radius * look.hub * 1.1f, hub - 0.02f}, {radius * look.hub, hub + 0.012f}, {radius * 0.12f, hub + 0.012f}},
        sides / 2));
    rim.Add(Turned({{radius * 0.12f, hub + 0.012f}, {0, hub + 0.024f}}, sides / 2, kBarrel));
    for (int i = 0; i < look.spokes; ++i) {
        const float angle = 360.0f * i / look.spokes;
        for (const float fork : look.fork > 0 ? std::vector{-look.fork, look.fork} : std::vector{0.0f}) {
            // The halves of a fork start close together and part towards the lip; twist is added
            // at the lip alone. With 5 spokes and a fork of 9, the second spoke at 72 degrees
            // becomes bars from 70.2 to 63 and from 73.8 to 81.
            AddSpoke(rim, look, radius, face, {angle + fork * 0.2f, angle + fork + look.twist});
        }
    }
    return rim.Take();
}

MeshData DistantRim(int design, WheelSize size) {
    const float radius = size.radius * kUnscaledRimShare;
    const float face = size.width / 2;
    MeshBuilder rim;
    rim.Add(Turned({{radius, face - 0.005f}, {radius * 0.86f, face - 0.01f}}, kDistantWheelSides));
    rim.Add(Turned({{radius * 0.86f, face - 0.01f}, {0, face - 0.03f}}, kDistantWheelSides, kBarrel * 0.5f));
    // At most 7, so the design with 14 spokes shows half of them.
    const int spokes = std::min(kRims[design].spokes, 7);
    for (int i = 0; i < spokes; ++i) {
        // Turned to face along the axle first and then round it. The panels lie 2 mm before the
        // edge of the dark disc, which keeps them from flickering against it.
        rim.Place(Compose(kRight * (face - 0.008f), Euler(360.0f * i / spokes, 0, 0) * Euler(0, -90, 0)));
        rim.Panel(kUp * radius * 0.45f, {radius * 0.24f, radius * 0.9f});
    }
    return rim.Take();
}

MeshData Brake(WheelSize size, bool sporty) {
    const float radius = size.radius * kUnscaledRimShare;
    const float x = size.width / 2 - 0.125f;
    const Finish caliper{Coat::Trim, Color::Hex(sporty ? 0xD01818 : 0x56585C), 0.7f};
    Sketch sketch;
    sketch.Add(Finishes::kShadow, Turned({{radius * 0.95f, x - 0.02f}, {0, x - 0.02f}}, 12));
    sketch.Add(Finishes::kSteel, Turned({{radius * 0.72f, x}, {radius * 0.3f, x}}, 16));
    // The middle lies atan(0.18 / 0.58), about 17 degrees, above the level of the axle. The same
    // turn sets the long side along the edge of the disc.
    sketch.Add(caliper, SoftBox(Vec3(x, radius * 0.18f, -radius * 0.58f), {0.06f, radius * 0.66f, radius * 0.3f},
                                0.015f, Euler(17, 0, 0)));
    return sketch.Merged();
}

MeshData PlainWheel(WheelSize size, int sides) {
    const float half = size.width / 2;
    const float rim = size.radius * 0.66f;
    Sketch sketch;
    sketch.Add(Finishes::kRubber, Turned({{size.radius, -half}, {size.radius, half - 0.02f}, {rim, half}}, sides));
    sketch.Add(Finishes::kSteel, Turned({{rim, half}, {0, half - 0.03f}}, sides));
    // Listed from the middle outwards, the reverse of the front, so that it faces -x and closes
    // the back.
    sketch.Add(Finishes::kShadow, Turned({{0, -half}, {size.radius, -half}}, sides));
    return sketch.Merged();
}

}  // namespace oncoming
