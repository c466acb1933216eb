/*
 * Builds a twenty-sided hall whose light is painted on: walls and trims carry vertex colours, and
 * the floor a texture. What the car reflects is drawn apart by Surroundings, which repeats the
 * room as a formula. The two share the bay angle and the ceiling lights but not the heights of the
 * strips, so a change to those has to be made in both.
 */
#include "content/worlds/menu/showroom.h"

#include "content/worlds/scenery/scenery.h"
#include "engine/physics/collider.h"
#include "engine/render/atmosphere.h"

namespace oncoming {
namespace {

constexpr int kBays = 20;
constexpr float kBayAngle = 360.0f / kBays;
constexpr float kStageRadius = 3.9f;
constexpr Color kCoolLight = Color::Hex(0xE4F0FF);
constexpr Color kWarmLight = Color::Hex(0xFF9A3C);
/// The long lights over the car: how far to the side each hangs, and half its width and length.
constexpr std::array kCeilingLights{-3.3f, -1.1f, 1.1f, 3.3f};
constexpr Vec2 kCeilingLightReach{0.42f, 5.5f};

/// 1 within `halfWidth` of 0, with an edge `soft` wide.
float Within(float value, float halfWidth, float soft) {
    // The edge is centred on the half width: with 0.42 and 0.1, the result is 1 up to 0.32, a half
    // at 0.42 and 0 from 0.52.
    return SmoothStep(halfWidth + soft, halfWidth - soft, std::abs(value));
}

/// The room as the car sees it, with a band of soft boxes that draws a line along its flanks.
Vec3 Surroundings(Vec3 way) {
    const Vec3 cool = Light{kCoolLight}.Value();
    const float bearing = std::atan2(way.x, way.z) * kRadToDeg;
    Vec3 light = cool * (way.y > 0 ? 0.07f + 0.3f * way.y : 0.02f + 0.1f * way.y * way.y);
    // Four boxes, centred on bearings 0, 90, 180 and 270, each reaching about 35 degrees to both
    // sides.
    light += cool * 2.6f * Within(way.y - 0.3f, 0.075f, 0.02f) * Within(Repeat(bearing + 45, 90) - 45, 35, 4) *
             (way.y * 5 - 0.7f);
    // Lines at 18, 54, 90 degrees and so on, where Room hangs its cool strips, at the left edge of
    // each odd bay.
    light += cool * 1.6f * Within(way.y - 0.1f, 0.1f, 0.02f) *
             Within(Repeat(bearing, 2 * kBayAngle) - kBayAngle, 0.9f, 0.5f);
    light += Light{kWarmLight}.Value() * 0.9f * Within(way.y + 0.05f, 0.012f, 0.015f);
    // Also keeps the division below away from 0.
    if (way.y < 0.3f) return light;

    // Follows the direction up to the ceiling, as seen from a metre above the floor.
    const Vec2 onCeiling = Plan(way) / way.y * (kShowroomHeight - 1);
    for (const float x : kCeilingLights) {
        light += cool * 5.0f * Within(onCeiling.x - x, kCeilingLightReach.x, 0.1f) *
                 Within(onCeiling.y, kCeilingLightReach.y, 0.4f);
    }
    return light;
}

/// With the light painted on: a pool on the stage, and the warm glow from the foot of the wall.
Color FloorColor(Vec2 uv) {
    const float radius = glm::length(uv - 0.5f) * 2 * kShowroomRadius;
    Color color = Lerp(Color::Hex(0x0C0E12), Color::Hex(0x292D35), SmoothStep(9.5f, 1.5f, radius));
    color = color + Color::Hex(0x0C0E11) * Within(radius, kStageRadius, 0.08f);
    // The ring's edge is softer than its half width, so Within peaks at 0.74 there and not at 1.
    color = color +
            kWarmLight * (0.1f * Within(radius - kStageRadius, 0.1f, 0.3f) + 0.16f * SmoothStep(11.5f, 14.5f, radius));
    return color.WithAlpha(1);
}

/// A wall panel, lit by the strip at one of its sides and from below.
MeshData WallPanel(float width, bool stripOnLeft) {
    // Squaring packs the rows toward the foot, where the warm glow fades fastest and vertex
    // colours need them: half of uv.y is a quarter of the height.
    const auto point = [width](Vec2 uv) { return Vec3((uv.x - 0.5f) * width, uv.y * uv.y * kShowroomHeight, 0); };
    MeshData panel = MeshBuilder().Grid({6, 7}, point).Take();
    for (std::size_t i = 0; i < panel.uv.size(); ++i) {
        const float fromStrip = stripOnLeft ? panel.uv[i].x : 1 - panel.uv[i].x;
        const float height = panel.positions[i].y;
        const float wash = std::exp(-fromStrip * 3.2f) * Within(height - 2.2f, 2.2f, 1.8f);
        panel.colors[i] =
            (Color::Hex(0x0E1015) + Color::Hex(0x2C3544) * wash + kWarmLight * (0.2f * std::exp(-height * 2.4f)))
                .WithAlpha(1);
    }
    return panel;
}

MeshData Room() {
    // The side of a polygon whose flats lie kShowroomRadius from the middle, so that neighbouring
    // panels meet at their corners.
    const float width = 2 * kShowroomRadius * std::tan(kBayAngle / 2 * kDegToRad);
    MeshBuilder room;
    for (int bay = 0; bay < kBays; ++bay) {
        const bool stripOnLeft = bay % 2;
        room.Place(Compose({}, Euler(0, (static_cast<float>(bay) + 0.5f) * kBayAngle, 0)) *
                   Compose({0, 0, kShowroomRadius}));
        room.Add(WallPanel(width, stripOnLeft));
        room.Paint(Color::Hex(0x060709));
        // Negative z is toward the middle; the trims stand at different depths so that they do not
        // flicker against the wall.
        for (const float y : {1.5f, 2.9f, 4.3f}) room.Panel({0, y, -0.02f}, {width, 0.035f});
        room.Paint(kWarmLight).Panel({0, 0.14f, -0.05f}, {width, 0.06f});
        // One strip serves two panels: the even bay before this one is painted as lit from its
        // right edge, where the strip hangs.
        if (stripOnLeft) room.Paint(kCoolLight).Panel({-width / 2, 2.4f, -0.15f}, {0.13f, 3.7f});
    }
    // Back to the room's own space, or the ceiling would hang in the last bay's frame.
    room.Place(Mat4(1))
        .Paint(Color::Hex(0x0A0B0E))
        .Lathe({{0, kShowroomHeight}, {kShowroomRadius + 1, kShowroomHeight}}, kBays);
    room.Paint(kCoolLight);
    for (const float x : kCeilingLights) {
        room.Box({x, kShowroomHeight - 0.2f, 0}, Vec3(kCeilingLightReach.x, 0.03f, kCeilingLightReach.y) * 2.0f);
    }
    return room.Take();
}

}  // namespace

void BuildShowroom(Object& object) {
    // Made at the first call and shared by later ones.
    static const TexturePtr reflections = MakeReflectionMap(512, Surroundings);
    static const TexturePtr floorColors = MakeTexture(Picture::Generate(Size2(384), FloorColor));

    auto& atmosphere = object.Add<Atmosphere>();
    atmosphere.lighting = {.toSun = {0.25f, 1, 0.3f},
                           .sun = {Color::Hex(0xFFF8F0), 0.6f},
                           .fromSky = {kCoolLight, 0.75f},
                           .fromGround = {Color::Hex(0xD8D0CC), 0.2f},
                           .reflections = reflections};
    atmosphere.mirrorFloor = true;

    const MaterialPtr painted = Material::Unlit(kWhite, nullptr, Blend::Opaque);
    painted->twoSided = false;
    AddMesh(object, "Room", MakeMesh(Room()), painted);

    const auto polished = std::make_shared<Material>("mirror_floor");
    polished->SetMainTexture(floorColors);
    polished->SetMainColor(kWarmLight);
    // A share of the floor's width, as in the texture's coordinates.
    polished->SetFloat("_RingRadius", kStageRadius / (2 * kShowroomRadius));
    const Vec2 size(2 * kShowroomRadius);
    Object& floor = AddMesh(object, "Floor", MakeMesh(MeshBuilder().Floor({}, size).Take()), polished).GetObject();
    floor.Add<BoxCollider>(Vec3(size.x, 1, size.y), Vec3(0, -0.5f, 0));
}

}  // namespace oncoming
