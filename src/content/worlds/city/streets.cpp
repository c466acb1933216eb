#include "content/worlds/city/streets.h"

#include "content/worlds/city/city_plan.h"
#include "content/worlds/city/street_furniture.h"
#include "content/worlds/scenery/asphalt.h"
#include "engine/physics/collider.h"
#include "engine/render/painter.h"

namespace oncoming {
namespace {

using namespace CityPlan;

/// Low enough to be driven over without a collider.
constexpr float kKerbHeight = 0.05f;
constexpr Color kLampColor = Color::Hex(0xFFC888);

TexturePtr PaintLamplight() {
    Painter painter(Size2(1024), Vec2(kArea));
    painter.Wash(Color::Hex(0x181410)).Translate(Vec2(kArea / 2)).Scale({1, -1});
    const auto pool = [&](Vec3 center, float radius, Color color, float strength) {
        painter.Circle(Plan(center), radius);
        painter.Fill(Ink::Radial(
            Plan(center), radius,
            {{0, color.WithAlpha(strength)}, {0.45f, color.WithAlpha(strength * 0.5f)}, {1, color.WithAlpha(0)}}));
    };
    for (const std::vector<Vec3>& district : Districts()) {
        for (const Vec3 block : district) {
            const Vec2 size(kPitch - 2 * kFrontage + 3);
            for (const float width : {4.0f, 8.0f})
                painter.Box(Plan(block) - size / 2.0f, size, 3).Stroke(kLampColor.WithAlpha(0.13f), width);
            for (const Mat4& lamp : LampsOf(block)) pool(lamp * Vec4(0, 0, -4, 1), 15, kLampColor, 0.62f);
        }
    }
    for (const Vec3 mast : FloodlightMasts()) pool(mast * 0.82f, 62, Color::Hex(0xD8E4FF), 0.5f);
    pool({}, 30, Color::Hex(0x50D8FF), 0.6f);
    return MakeTexture(painter.ToPicture());
}

MaterialPtr Lamplit(MaterialPtr material, TexturePtr lamplight) {
    material->EnableKeyword("_LAMPLIGHT");
    material->SetTexture("_LampMap", std::move(lamplight));
    material->SetFloat("_LampArea", kArea);
    return material;
}

MaterialPtr MakePaving() {
    Painter slabs(Size2(128), Vec2(2));
    slabs.Wash(Color::Hex(0x58565A));
    for (const Vec3 slab : {Vec3(0, 0, 1), {1, 0, 0.92f}, {0, 1, 0.95f}, {1, 1, 1.04f}}) {
        slabs.Box(Vec2(slab) + 0.02f, Vec2(0.96f)).Fill(Shaded(Color::Hex(0x86827E), slab.z));
    }
    MaterialPtr paving = Material::Matte(kWhite, MakeTexture(slabs.ToPicture(), {.repeat = true, .mipmaps = true}));
    paving->EnableKeyword("_WORLD_UV");
    paving->SetFloat("_Tiling", 3);
    return paving;
}

/// A piece of asphalt from `from` to `to` along z of `frame`; see road.glsl for `marks`.
void AddAsphalt(MeshBuilder& asphalt, const Mat4& frame, float halfWidth, float from, float to, Vec2 marks) {
    const Size2 cells = glm::ceil(Vec2(2 * halfWidth, to - from) / 26.0f);
    const auto at = [&](Vec2 uv) { return Vec3(halfWidth * (2 * uv.x - 1), 0, Lerp(from, to, uv.y)); };
    MeshData piece = MeshBuilder().Surface(marks.x, marks.y).Grid(cells, at).Take();
    for (std::size_t i = 0; i < piece.uv.size(); ++i) piece.uv[i] = Plan(piece.positions[i]);
    asphalt.Add(std::move(piece), frame);
}

MeshData Avenues() {
    constexpr float kCrossing = kKerb + 4;
    constexpr float kLines = kCrossing + 2;
    constexpr float kHalf = kPitch / 2;
    MeshBuilder asphalt;
    AddAsphalt(asphalt, Mat4(1), kSquare, -kSquare, kSquare, {});
    for (int i = -kAvenues; i <= kAvenues; ++i) {
        for (int j = -kAvenues; j <= kAvenues; ++j) {
            const Vec3 junction = Vec3(i, 0, j) * kPitch;
            if (!IsInSquare(junction)) AddAsphalt(asphalt, Compose(junction), kKerb, -kKerb, kKerb, {});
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
        for (const Vec3 block : district) paving.Box(block, {kPitch - 2 * kKerb, 2 * kKerbHeight, kPitch - 2 * kKerb});
    }
    constexpr float kWidth = kFrontage - kKerb;
    for (const Mat4& side : SidesOf({})) {
        for (float x = -kAvenues * kPitch; x <= kAvenues * kPitch; x += kPitch) {
            paving.Place(side).Box({x, 0, kEdge - kWidth / 2}, {kPitch, 2 * kKerbHeight, kWidth});
        }
    }
    return paving.Take();
}

/// Rings to drift round.
MeshData SquareMarkings() {
    MeshBuilder paint;
    const auto ring = [&](float radius, float width, int sides) {
        paint.Lathe({{radius + width / 2, 0.01f}, {radius - width / 2, 0.01f}}, sides);
    };
    paint.Paint(Color::Hex(0xE0A830));
    for (const float radius : {20.0f, 48.0f}) ring(radius, 0.6f, 72);
    paint.Paint(Color::Hex(0xC8C8C8));
    for (float yaw = 0; yaw < 360; yaw += 10)
        paint.Place(Compose({}, Euler(0, yaw, 0))).Floor({0, 0.01f, 34}, {3, 0.35f});
    for (const Mat4& side : SidesOf({})) {
        paint.Place(side * Compose({62, 0, 62}));
        for (const float radius : {3.0f, 14.0f}) ring(radius, 0.4f, 40);
        for (float x = -78; x <= 78; x += 3) paint.Place(side).Floor({x, 0.01f, kSquare - 4}, {0.14f, 5.5f});
    }
    return paint.Take();
}

}  // namespace

void AddStreets(Scenery& scenery) {
    const TexturePtr lamplight = PaintLamplight();
    const MaterialPtr paint = Lamplit(Material::Matte(), lamplight);
    paint->blend = Blend::Decal;
    scenery.Add("Avenues", Avenues(), Lamplit(MakeAsphalt(Color::Hex(0xF4BC30)), lamplight));
    scenery.Add("Pavements", Pavements(), Lamplit(MakePaving(), lamplight));
    scenery.Add("Markings", SquareMarkings(), paint);
    scenery.Add("Ground", [](Object& object) { object.Add<BoxCollider>(Vec3(kArea, 10, kArea), Vec3(0, -5, 0)); });
}

}  // namespace oncoming
