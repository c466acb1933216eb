/*
 * Builds the two gantries and the barrier of a course out of generated meshes, sized from `Road`
 * so that they span the road from rail to rail. Both gantries go through `BuildGantry`, which
 * hangs a steel frame, two lamps, a two-faced banner and a chequered line on the given object;
 * only text key and accent differ. A mesh builder keeps its paint, surface and placement from call
 * to call, so the order of the calls decides how each part looks. Positions are local, with z
 * along the road and the front towards -z.
 */
#include "content/worlds/race_markers.h"

#include "content/worlds/place.h"
#include "content/worlds/scenery/flare.h"
#include "content/worlds/scenery/scenery.h"
#include "engine/physics/collider.h"
#include "engine/render/painter.h"
#include "engine/widgets/localization.h"

namespace oncoming {
namespace {

// The legs stand 1.2 m outside the rails, 10.4 m from the middle.
constexpr float kLeg = Road::kHalfWidth + 1.2f;
constexpr float kBannerHeight = 7.2f;
// Eight to one, the same shape as the 1024 by 128 texture, so the lettering is not stretched.
constexpr Vec2 kBanner{16, 2};
constexpr Color kCharcoal = Color::Hex(0x1A1C22);

/// Fills a block of squares with a chequer.
void Chequer(Painter& painter, Vec2 corner, Size2 squares, float side) {
    for (int y = 0; y < squares.y; ++y) {
        // Odd rows start one square in, so row 0 fills columns 0, 2, 4 and row 1 fills 1, 3, 5.
        for (int x = y % 2; x < squares.x; x += 2) painter.Box(corner + Vec2(x, y) * side, Vec2(side));
    }
    // The boxes gather in one path, which is filled once at the end.
    painter.Fill(kWhite);
}

MaterialPtr Banner(const std::string& text, Color accent) {
    Painter painter({1024, 128});
    painter.Wash(kCharcoal);
    // Each block is 6 * 32 = 192 wide and 4 * 32 = 128 high, so the second, from 832, ends at the
    // right edge. The slanted stripe runs from 198 to 826 and leaves 6 pixels free beside each.
    Chequer(painter, {0, 0}, {6, 4}, 32);
    Chequer(painter, {832, 0}, {6, 4}, 32);
    painter.Path("M230 0 H826 L794 128 H198 Z").Fill(accent).Text(text, {512, 64}, 76).Fill(kWhite);
    return Material::Unlit(Shaded(kWhite, 0.88f),
                           MakeTexture(painter.ToPicture(), {.mipmaps = true, .readable = false}), Blend::Opaque);
}

/// A square lattice girder.
void Truss(MeshBuilder& steel, Vec3 from, Vec3 to, Vec3 across, int bays) {
    // The depth is fixed along z, so a girder must run across or upward, with `across` square to
    // both.
    const Vec3 deep = kForward * 0.45f;
    for (const Vec3 side : {deep, -deep}) {
        for (const Vec3 edge : {across, -across}) steel.Tube({from + side + edge, to + side + edge}, 0.08f, 4);
        for (int i = 0; i < bays; ++i) {
            // The swing changes sides at each bay, so one brace starts where the last one ended
            // and they form a zigzag. Only the front and back faces are braced.
            const Vec3 swing = i % 2 ? across : -across;
            const Vec3 bay = (to - from) / static_cast<float>(bays);
            const Vec3 start = from + bay * static_cast<float>(i) + side;
            steel.Tube({start + swing, start + bay - swing}, 0.05f, 3);
        }
    }
}

MeshData GantryFrame(Color accent) {
    MeshBuilder frame;
    frame.Paint(Color::Hex(0xD0D4DA));
    Truss(frame, {-kLeg, kBannerHeight, 0}, {kLeg, kBannerHeight, 0}, kUp * 0.6f, 16);
    for (const float x : {-kLeg, kLeg}) {
        // The steel paint is set again here because the first turn leaves the accent colour in the
        // builder.
        Truss(frame.Paint(Color::Hex(0xD0D4DA)), {x, 0, 0}, {x, kBannerHeight + 0.6f, 0}, kRight * 0.45f, 8);
        // From 0.5 m below the ground to 1.7 m above, with its inner side 0.5 m clear of the rail.
        frame.Paint(accent).Box({x, 0.6f, 0}, {1.4f, 2.2f, 1.4f});
    }
    frame.Paint(kCharcoal).Box({0, kBannerHeight, 0}, Vec3(kBanner + 0.24f, 1.1f));
    frame.Paint(Color::Hex(0xFFE8B8)).Surface(0, 4);
    // Eight small lights, from -7 to 7, right under the banner box, whose lower edge is at 6.08 m.
    for (float x = -7; x <= 7; x += 2) frame.Box({x, kBannerHeight - 1.2f, -0.4f}, {0.5f, 0.12f, 0.2f});
    for (const float x : {-kLeg, kLeg}) frame.Box({x, kBannerHeight + 1, 0}, {0.7f, 0.5f, 0.7f});
    return frame.Take();
}

void BuildGantry(Object& object, const std::string& textKey, Color accent) {
    AddMesh(object, "Frame", MakeMesh(GantryFrame(accent)), PlainMaterial()).shadows = ShadowCasting::On;
    for (const float x : {-kLeg, kLeg}) {
        Object& lamp = object.AddChild("Lamp");
        lamp.SetLocalPosition({x, kBannerHeight + 1.1f, -0.7f});
        // A flare shines along its lamp's z axis, so the half turn points it back at the cars that
        // approach.
        lamp.SetLocalEulerAngles({10, 180, 0});
        AddFlare(lamp, Color::Hex(0xFFD8A0), 5, 400);
    }
    // The panel sits at z = -0.6, just off the box face at -0.55. The half turn carries the second
    // one to +0.6, so the text reads the right way round from both sides.
    MeshBuilder faces;
    for (const float yaw : {0.0f, 180.0f})
        faces.Place(Compose({}, Euler(0, yaw, 0))).Panel({0, kBannerHeight, -0.6f}, kBanner);
    // The text is painted into the texture here, in the wording that `Localization` gives at this
    // moment.
    AddMesh(object, "Banner", MakeMesh(faces.Take()), Banner(Localization::Get(textKey), accent));

    MeshBuilder line;
    for (int row = 0; row < 3; ++row) {
        // Twelve squares to a row, with the middle row shifted by one: columns -12, -10 ... 10,
        // then -11, -9 ... 11. At 0.62 m each the line is 14.88 m wide.
        for (int column = row % 2 - 12; column < 12; column += 2) {
            // The factor scales the height too, so the squares float only about 12 mm above the
            // road.
            line.Floor(Vec3(column + 0.5f, 0.02f, row - 1) * 0.62f, Vec2(0.62f));
        }
    }
    const MaterialPtr paint = Material::Matte(Shaded(kWhite, 0.8f));
    paint->blend = Blend::Decal;
    AddMesh(object, "Line", MakeMesh(line.Take()), paint);
}

}  // namespace

void BuildStartGantry(Object& object) { BuildGantry(object, "world.start", Color::Hex(0xF07818)); }

void BuildFinishGantry(Object& object) { BuildGantry(object, "world.finish", Color::Hex(0xD42A22)); }

void BuildBarrier(Object& object) {
    constexpr int kBlocks = 9;
    // 18.4 m in nine blocks, about 2.04 m each. An odd number puts a red block at both ends.
    constexpr float kBlockLength = 2 * Road::kHalfWidth / kBlocks;
    const std::vector<Vec2> section{{-0.4f, 0},    {-0.4f, 0.2f}, {-0.14f, 0.5f}, {-0.11f, 1.1f},
                                    {0.11f, 1.1f}, {0.14f, 0.5f}, {0.4f, 0.2f},   {0.4f, 0}};
    MeshBuilder blocks;
    for (int i = 0; i < kBlocks; ++i) {
        // Centres run from -4 to 4 block lengths. The quarter turn lays the extrusion, which runs
        // along z, across the road.
        blocks.Place(
            Compose(kRight * ((static_cast<float>(i) - (kBlocks - 1) / 2.0f) * kBlockLength), Euler(0, 90, 0)));
        // Paint and surface are both set on each turn, since a lamp changes them for what follows.
        blocks.Paint(i % 2 ? Color::Hex(0xE8E8E4) : Color::Hex(0xD42A22)).Surface(0);
        // Using 0.48 rather than half the length leaves a gap of about 8 cm between blocks.
        blocks.Extrude(section, -kBlockLength * 0.48f, kBlockLength * 0.48f);
        if (i % 2) blocks.Paint(Color::Hex(0xFFA020)).Surface(0, 4).Ellipsoid({0, 1.25f, 0}, Vec3(0.14f), 6);
    }
    object.tag = "Wall";
    object.SetLayer(Layers::BuilderWall);
    object.Add<MeshRenderer>(MakeMesh(blocks.Take()), PlainMaterial()).shadows = ShadowCasting::On;
    // Reaches 1 m past each rail, from 1 m below the road to 13 m above. Its front is level with
    // the foot of the blocks at z = -0.4, and the rest of its depth lies behind them.
    object.Add<BoxCollider>(Vec3(2 * Road::kHalfWidth + 2, 14, 4), Vec3(0, 6, 1.6f));
}

}  // namespace oncoming
