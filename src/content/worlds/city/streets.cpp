/*
 * Builds the ground of the city as flat meshes and paints the light of its lamps into one texture
 * over the whole area. Avenues, pavements and square have materials of their own but share that
 * texture, so pools of light run on across their borders. Places come from the city plan and from
 * the floodlight masts, which keeps the painted light under the things that cast it. The surface
 * handed over as ground is a plain grid at height 0, apart from the visible meshes.
 */
#include "content/worlds/city/streets.h"

#include "content/worlds/city/city_plan.h"
#include "content/worlds/city/street_furniture.h"
#include "content/worlds/scenery/asphalt.h"
#include "engine/base/random.h"
#include "engine/render/painter.h"

namespace oncoming {
namespace {

using namespace CityPlan;

/// Low enough to be driven over without a collider.
constexpr float kKerbHeight = 0.05f;
constexpr Color kLampColor = Color::Hex(0xFFC888);

TexturePtr PaintLamplight() {
    Painter painter(Size2(1024), Vec2(kArea));
    // Moves the origin to the middle of the picture and turns y round, so that the results of
    // Plan() can be used as they are. With kArea = 1100 m on 1024 pixels, one pixel is about 1.07
    // m, which is enough for soft light.
    painter.Wash(Color::Hex(0x181410)).Translate(Vec2(kArea / 2)).Scale({1, -1});
    // The strength falls to half at 45% of the radius and to nothing at the rim, so a pool shows
    // no edge and overlapping ones blend.
    const auto pool = [&](Vec3 center, float radius, Color color, float strength) {
        painter.Circle(Plan(center), radius);
        painter.Fill(Ink::Radial(
            Plan(center), radius,
            {{0, color.WithAlpha(strength)}, {0.45f, color.WithAlpha(strength * 0.5f)}, {1, color.WithAlpha(0)}}));
    };
    for (const std::vector<Vec3>& district : Districts()) {
        for (const Vec3 block : district) {
            // 110 - 26 + 3 = 87 m, so the outline runs 1.5 m outside the house fronts. The narrow
            // stroke and the wide one add up to a band of light that is stronger in its middle.
            const Vec2 size(kPitch - 2 * kFrontage + 3);
            for (const float width : {4.0f, 8.0f})
                painter.Box(Plan(block) - size / 2.0f, size, 3).Stroke(kLampColor.WithAlpha(0.13f), width);
            // 4 m toward the avenue from the post. As the post is 0.8 m behind the kerb, the
            // pool's middle is 3.2 m out on the asphalt.
            for (const Mat4& lamp : LampsOf(block)) pool(lamp * Vec4(0, 0, -4, 1), 15, kLampColor, 0.62f);
        }
    }
    // Scaling the foot draws the pool toward the square's middle: a mast at (42, 91.5) lights the
    // ground round (34, 75).
    for (const Vec3 mast : FloodlightMasts()) pool(mast * 0.82f, 62, Color::Hex(0xD8E4FF), 0.5f);
    pool({}, 30, Color::Hex(0x50D8FF), 0.6f);
    return MakeTexture(painter.ToPicture(), {.readable = false});
}

// _LampArea must be the width that PaintLamplight painted, or the pools would drift away from
// their lamps. The material passed in is itself changed and returned.
MaterialPtr Lamplit(MaterialPtr material, TexturePtr lamplight) {
    material->EnableKeyword("_LAMPLIGHT");
    material->SetTexture("_LampMap", std::move(lamplight));
    material->SetFloat("_LampArea", kArea);
    return material;
}

MaterialPtr MakePaving() {
    Painter slabs(Size2(128), Vec2(2));
    slabs.Wash(Color::Hex(0x58565A));
    // x and y are the slab's cell in the 2 m pattern, and z is its shade.
    for (const Vec3 slab : {Vec3(0, 0, 1), {1, 0, 0.92f}, {0, 1, 0.95f}, {1, 1, 1.04f}}) {
        slabs.Box(Vec2(slab) + 0.02f, Vec2(0.96f)).Fill(Shaded(Color::Hex(0x86827E), slab.z));
    }
    return MakeGroundMaterial(MakeTexture(slabs.ToPicture(), kTiledSceneryTexture), 3);
}

/// A piece of asphalt from `from` to `to` along z of `frame`; see road.glsl for `marks`.
void AddAsphalt(MeshBuilder& asphalt, const Mat4& frame, float halfWidth, float from, float to, Vec2 marks) {
    // Keeps cells to 26 m at most. From 14.5 to 55 m along an avenue is 40.5 m, which gives two.
    const Size2 cells = glm::ceil(Vec2(2 * halfWidth, to - from) / 26.0f);
    const auto at = [&](Vec2 uv) { return Vec3(halfWidth * (2 * uv.x - 1), 0, Lerp(from, to, uv.y)); };
    MeshData piece = MeshBuilder().Surface(marks.x, marks.y).Grid(cells, at).Take();
    // Replaces the grid's 0 to 1 by metres across and along the piece. This has to come before the
    // piece is placed, while positions are still relative to `frame`, so that markings follow the
    // avenue's own direction.
    for (std::size_t i = 0; i < piece.uv.size(); ++i) piece.uv[i] = Plan(piece.positions[i]);
    asphalt.Add(std::move(piece), frame);
}

MeshData Avenues() {
    constexpr float kCrossing = kKerb + 4;
    constexpr float kLines = kCrossing + 2;
    constexpr float kHalf = kPitch / 2;
    MeshBuilder asphalt;
    for (int i = -kAvenues; i <= kAvenues; ++i) {
        for (int j = -kAvenues; j <= kAvenues; ++j) {
            const Vec3 junction = Vec3(i, 0, j) * kPitch;
            if (!IsInSquare(junction)) AddAsphalt(asphalt, Compose(junction), kKerb, -kKerb, kKerb, {});
            // An arm goes halfway to the next junction, which supplies the other half. Both halves
            // have the same middle, so the test below keeps or drops them together. Outward arms
            // of the last junctions have theirs at 440 + 55 = 495, beyond kEdge = 453, and are
            // left out.
            for (const Mat4& arm : SidesOf(junction)) {
                const Vec3 middle = arm * Vec4(0, 0, kHalf, 1);
                if (IsInSquare(middle) || std::max(std::abs(middle.x), std::abs(middle.z)) > kEdge) continue;
                AddAsphalt(asphalt, arm, kKerb, kKerb, kCrossing, {0, 0.8f});
                AddAsphalt(asphalt, arm, kKerb, kCrossing, kLines, {});
                AddAsphalt(asphalt, arm, kKerb, kLines, kHalf, {1, 0});
            }
        }
    }
    return asphalt.Take();
}

MeshData Pavements() {
    MeshBuilder paving;
    for (const std::vector<Vec3>& district : Districts()) {
        // The box is centred on height 0, so half of its height shows above the asphalt.
        for (const Vec3 block : district) paving.Box(block, {kPitch - 2 * kKerb, 2 * kKerbHeight, kPitch - 2 * kKerb});
    }
    constexpr float kWidth = kFrontage - kKerb;
    for (const Mat4& side : SidesOf({})) {
        for (float x = -kAvenues * kPitch; x <= kAvenues * kPitch; x += kPitch) {
            // The strip in front of the outer ring, from the kerb at 448.5 m to the house fronts
            // at 453 m.
            paving.Place(side).Box({x, 0, kEdge - kWidth / 2}, {kPitch, 2 * kKerbHeight, kWidth});
        }
    }
    return paving.Take();
}

/// Rings to drift round, parking bays, and the rubber that earlier drivers have left.
Picture PaintSquare() {
    constexpr Color kAsphalt = Color::Hex(0x606268);
    constexpr Color kYellow = Color::Hex(0xF0B430);
    constexpr Color kLine = Color::Hex(0xD8D8D8);
    Painter painter(Size2(2048), Vec2(2 * kSquare));
    // From here on the origin is the middle of the square and units are metres, at about 10 pixels
    // each.
    painter.Wash(kAsphalt).Translate(Vec2(kSquare));
    painter.Circle({}, 54).Stroke(Color::Hex(0x2C6C94), 7).Circle({}, 14).Stroke(Color::Hex(0xA84038), 9);
    painter.Circle({}, 19).Circle({}, 50).Circle({}, 58).Stroke(kLine, 0.4f);
    for (float turn = 0; turn < 360; turn += 10) {
        painter.Arc({}, 34, turn, turn + 5).Stroke(kYellow, 0.4f, Painter::Ends::Square);
        // Save and Restore keep this turn from adding to the next, and from turning the yellow
        // arcs.
        painter.Save().Rotate(turn).Path("M-1 52 L1 54 L-1 56").Stroke(kLine, 0.6f).Restore();
    }
    for (int side = 0; side < 4; ++side) {
        // Here the turns are meant to add up. After four of them the painter is back where it
        // began, so the tracks below are drawn unturned.
        painter.Rotate(90).Circle({66, 66}, 3).Fill(kYellow).Circle({66, 66}, 14).Stroke(kYellow, 0.4f);
        for (float x = -81; x <= 81; x += 3) painter.MoveTo({x, kSquare - 7}).LineTo({x, kSquare - 1.5f});
        for (const float x : kGridBoxes) painter.MoveTo({x - 1.9f, 72}).Path("v-5 h3.8 v5");
        painter.Stroke(kLine, 0.22f);
    }
    RandomSource random(9);
    for (int i = 0; i < 90; ++i) {
        const Vec2 center{random.Range(-70.0f, 70.0f), random.Range(-70.0f, 70.0f)};
        const float radius = random.Range(5.0f, 30.0f);
        const float from = random.Range(0.0f, 360.0f);
        const float to = from + random.Range(70.0f, 260.0f);
        const Color rubber = kBlack.WithAlpha(random.Range(0.1f, 0.28f));
        // Two arcs 1.5 m apart, like the wheels on both sides of a car.
        for (const float track : {0.0f, 1.5f}) painter.Arc(center, radius + track, from, to).Stroke(rubber, 0.28f);
    }
    return painter.ToPicture();
}

void AddSquare(Scenery& scenery, TexturePtr lamplight) {
    const auto at = [](Vec2 uv) { return Vec3(2 * uv.x - 1, 0, 2 * uv.y - 1) * kSquare; };
    MeshData ground = MeshBuilder().Grid(Size2(8), at).Take();
    // The 0 to 1 across the square is also given as the second set of coordinates. It spans the
    // same 2 * kSquare that PaintSquare paints.
    ground.uv2 = ground.uv;
    const MaterialPtr painted = Lamplit(MakeGroundMaterial(MakeGrain(0.05f, 0.1f), 7), std::move(lamplight));
    painted->EnableKeyword("_PAINT_MAP");
    painted->SetTexture("_PaintMap", MakeTexture(PaintSquare(), kSceneryTexture));
    scenery.Add("Square", std::move(ground), painted);
}

}  // namespace

void AddStreets(Scenery& scenery) {
    const TexturePtr lamplight = PaintLamplight();
    scenery.Add("Avenues", Avenues(), Lamplit(MakeAsphalt(Color::Hex(0xF4BC30)), lamplight));
    scenery.Add("Pavements", Pavements(), Lamplit(MakePaving(), lamplight));
    AddSquare(scenery, lamplight);
    scenery.AddGround(
        MeshBuilder().Grid(Size2(22), [](Vec2 uv) { return Vec3(uv.x - 0.5f, 0, uv.y - 0.5f) * kArea; }).Take());
}

}  // namespace oncoming
