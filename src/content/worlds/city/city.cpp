/*
 * Prepares the city as a Place: its scenery, its spawn points and a painted map. The scenery comes
 * from four functions handed to Scenery::Prepare, three for what stands in the city and one for
 * the light. Map, spawn points and buildings draw on the same plan, so a change to the grid
 * reaches all of them.
 */
#include "content/worlds/city/city.h"

#include "content/worlds/city/buildings.h"
#include "content/worlds/city/city_plan.h"
#include "content/worlds/city/street_furniture.h"
#include "content/worlds/city/streets.h"
#include "content/worlds/scenery/weather.h"
#include "engine/render/painter.h"

namespace oncoming {
namespace {

using namespace CityPlan;

void AddDusk(Scenery& scenery) {
    // The direction to the sun rises only 0.05 for about 1 along the ground, under 3 degrees, so
    // it stands almost on the horizon toward +z.
    AddWeather(scenery, {.lighting = {.toSun = {0.22f, 0.05f, 1},
                                      .sun = {Color::Hex(0xFF9C68), 0.55f},
                                      .fromSky = {Color::Hex(0xA4B0F0), 0.46f},
                                      .fromGround = {Color::Hex(0xFFC8A0), 0.3f}},
                         .sky = {.zenith = {Color::Hex(0x384C9C), 0.4f},
                                 .horizon = {Color::Hex(0xD890A8), 0.5f},
                                 .sunGlow = {Color::Hex(0xFF9848), 1.5f},
                                 .cloudLight = {Color::Hex(0xF89890), 0.6f},
                                 .cloudShade = {Color::Hex(0x60548C), 0.4f}},
                         .cloudCover = 0.48f,
                         .fogRange = {40, 1700},
                         .skyline = {Color::Hex(0xC09878), 0.3f},
                         .bloom = {.bloomThreshold = 0.4f, .bloomIntensity = 0.7f, .blurSize = 1.2f},
                         .shadowTint = {-0.015f, -0.005f, 0.015f},
                         .highlightTint = {0.015f, 0, -0.01f}});
}

Picture PaintMap() {
    constexpr Color kBuilt = Color::Hex(0x1E2430);
    Painter painter(Size2(1024), Vec2(kArea));
    // From here on the origin is the middle of the map, and lengths are in the world's metres.
    painter.Wash(kBuilt).Translate(Vec2(kArea / 2));
    // The whole city is painted in the street colour first and the blocks go over it, so the
    // streets are what remains uncovered. Reversing the order would hide the blocks.
    painter.Box(Vec2(-kEdge), Vec2(2 * kEdge), 6).Fill(Color::Hex(0x8C96A8));
    const Vec2 size(kPitch - 2 * kFrontage);
    for (const std::vector<Vec3>& district : Districts()) {
        for (const Vec3 block : district) painter.Box(Plan(block) - size / 2.0f, size, 6).Fill(kBuilt);
    }
    return painter.Circle({}, 48).Stroke(Color::Hex(0xE0A830), 3).Circle({}, 9).Fill(Color::Hex(0x48D4FF)).ToPicture();
}

/// Three on each side of the square, looking into it.
std::vector<RoadSpot> SpawnPoints() {
    std::vector<RoadSpot> points;
    for (const float x : kGridBoxes) {
        // The inner loop goes round the square, so consecutive points lie on different sides. The
        // 1 in the vector makes the side's translation count.
        for (const Mat4& side : SidesOf({})) points.push_back({side * Vec4(x, 0, -70, 1), glm::quat_cast(side)});
    }
    return points;
}

}  // namespace

Task<Place> PrepareCity() {
    // Started before the map is painted and awaited last, so the two can overlap.
    Task<Template> scenery = Scenery::Prepare({AddBuildings, AddStreets, AddStreetFurniture, AddDusk});
    Place place{.spawnPoints = SpawnPoints(),
                .map = MakeTexture(PaintMap(), {.readable = false}),
                .mapArea = {{-kArea / 2, 0, -kArea / 2}, {kArea / 2, 1, kArea / 2}}};
    place.build = co_await scenery;
    co_return place;
}

}  // namespace oncoming
