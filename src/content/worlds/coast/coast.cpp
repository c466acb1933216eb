/*
 * Describes a coast highway by functions of a ground point: its height, its colours and how wooded
 * it is. A point's offset from the road is negative inland and positive toward the sea, and that
 * sign picks between hills and shore. The same lists of bridges, villages and lighthouses shape
 * the ground and place the buildings, so the land makes room for them when an entry is moved.
 * Colours, rocks and plants then go by the finished height and slope. All of it is handed over as
 * functions for the country to be built from.
 */
#include "content/worlds/coast/coast.h"

#include "content/worlds/coast/bridge.h"
#include "content/worlds/coast/sea.h"
#include "content/worlds/coast/village.h"
#include "content/worlds/highway/country.h"
#include "content/worlds/highway/roadway.h"
#include "content/worlds/highway/signs.h"
#include "content/worlds/highway/undergrowth.h"
#include "content/worlds/scenery/noise.h"
#include "content/worlds/scenery/rocks.h"
#include "content/worlds/scenery/weather.h"
#include "content/worlds/scenery/wind_turbine.h"

namespace oncoming {
namespace {

/// Metres along the highway.
constexpr std::array kBridges{900.0f, 5900.0f};
constexpr std::array kVillages{2300.0f, 4500.0f};
constexpr std::array kLighthouses{420.0f, 3300.0f, 6900.0f};
// Less than the reach of the land there: Shore moves the waterline out to about 52 + 125 = 177 m
// at a lighthouse.
constexpr float kLighthouseOffset = 98;
/// Beyond this offset there are only far islands.
constexpr float kOpenSea = 500;

// Between 0 and 1. The limits in SmoothStep go from high to low, which turns the ramp round: 1 up
// to 90 m from the road, 0.5 at 120 and 0 from 150.
float InVillage(const GroundPoint& point) {
    return Highway::Nearness(point.along, kVillages, kVillageReach, kVillageReach + 90) *
           SmoothStep(150, 90, std::abs(point.offset));
}

// Layers that set in one after another with distance: a bank by the road, hills from 25 m and
// peaks from 300 m. The base passes from the road's height to 15, the highway's mean height, so
// far land doesn't copy its crests. In a village the bank shrinks to 30%, which leaves flatter
// ground for houses.
float Hills(const GroundPoint& point) {
    const Vec2 plan = Plan(point.position);
    const float inland = -point.offset;
    const float bank = SmoothStep(Terrain::kVerge, 48, inland) * 20 * SmoothStep(-0.2f, 0.7f, Noise(plan / 210.0f));
    const float hills = SmoothStep(25, 330, inland) * (62 + 52 * Noise(plan / 330.0f, 3));
    // The absolute value makes sharp ridges where the noise crosses zero: 270 m there, but 270 -
    // 95 = 175 m where it is 0.5.
    const float peaks = SmoothStep(300, 950, inland) * (270 - 190 * std::abs(Noise(plan / 520.0f, 4)));
    const float base = Lerp(point.position.y, 15.0f, SmoothStep(100, 500, inland));
    return base + bank * (1 - 0.7f * InVillage(point)) + hills + peaks;
}

float Shore(const GroundPoint& point) {
    const Vec2 plan = Plan(point.position);
    const float headland = Highway::Nearness(point.along, kLighthouses, 30, 130);
    // Metres from the road to where the land has come down to 0. Headlands and villages push it
    // outward.
    const float width = 52 + 30 * Noise(plan / 260.0f, 2) + 125 * headland + 50 * InVillage(point);
    const float land = Lerp(point.position.y, 0.0f, SmoothStep(Terrain::kVerge + 60 * headland, width, point.offset));
    // Starts to sink at 85% of the width, before the land has reached 0, so that the beach runs on
    // under the water without a step.
    const float seabed = -9 * InverseLerp(width * 0.85f, width + 110, point.offset);
    // Islands rise from 500 m, are full between 1000 and 1400 m and are gone at 2000 m. The noise
    // leaves open water between them.
    const float islands = SmoothStep(kOpenSea, 1000, point.offset) * SmoothStep(2000, 1400, point.offset) *
                          SmoothStep(0.15f, 0.75f, Noise(plan / 900.0f + 7.0f, 2)) *
                          (85 + 35 * Noise(plan / 130.0f, 2));
    return land + seabed + islands;
}

float Relief(const GroundPoint& point) {
    // Full within 110 m of a bridge's middle. On the road it ends at 200 m, just where the bridge
    // does, so both ends rest on land. It widens with distance from the road, to 400 m at an
    // offset of 260, and closes farther inland and out at sea.
    const float inlet = Highway::Nearness(point.along, kBridges, kBridgeReach * 0.55f,
                                          kBridgeReach * (1 + std::abs(point.offset) / 260)) *
                        SmoothStep(-520, -230, point.offset) * SmoothStep(500, 300, point.offset);
    return Lerp(point.offset < 0 ? Hills(point) : Shore(point), -7.0f, inlet);
}

// Trees grow by this and GroundColor darkens the ground by it, so the two change together. There
// are none below 3 m, above 270 m or in the middle of a village.
float Woods(const GroundPoint& point) {
    const float groves = SmoothStep(-0.35f, 0.1f, Noise(Plan(point.position) / 150.0f + 3.0f, 2));
    return groves * SmoothStep(3, 6, point.position.y) * SmoothStep(270, 190, point.position.y) *
           (1 - InVillage(point));
}

// Later layers cover earlier ones: grass, woodland floor, rock where the normal leans over, the
// verge within 12 m of the road, and sand last, so that low ground is beach whatever came before.
// Far islands leave early, darker and without verge or sand.
Color GroundColor(const GroundPoint& point) {
    const Vec2 plan = Plan(point.position);
    Color color = Lerp(Color::Hex(0x62863A), Color::Hex(0xA8A654), 0.45f + 0.7f * Noise(plan / 60.0f, 2));
    color = Lerp(color, Color::Hex(0x3C5A2C), Woods(point) * SmoothStep(14, 60, std::abs(point.offset)));
    color = Lerp(color, Color::Hex(0xA09684), SmoothStep(0.84f, 0.7f, point.normal.y + 0.08f * Noise(plan / 25.0f)));
    if (point.offset > kOpenSea) return Shaded(color, 0.7f);
    color = Lerp(color, Color::Hex(0xA89C78), SmoothStep(12, 9, std::abs(point.offset)) * 0.7f);
    return Lerp(color, Color::Hex(0xF4DEB0), SmoothStep(4.5f, 2, point.position.y));
}

// Blends over the 4 m round height 0, which gives the map a soft coastline.
Color MapColor(const GroundPoint& point) {
    const Color land = Lerp(Color::Hex(0x2C4632), Color::Hex(0x4A5E44), point.position.y / 250);
    return Lerp(Color::Hex(0x16384E), land, SmoothStep(-2, 2, point.position.y));
}

void AddLand(Scenery& scenery, const Terrain& terrain) {
    // Stops a little below height 0 instead of at it, so that the land's edge is under water.
    terrain.AddSurface(scenery, "Land", MakeGroundMaterial(MakeGrain(0.11f, 0.09f), 22), GroundColor,
                       [](const GroundPoint& point) { return point.position.y > -0.5f; });
    // Either near the waterline or on slopes steeper than about 31 degrees, as the cosine of that
    // is 0.86.
    const auto suits = [](const GroundPoint& point) {
        return std::abs(point.position.y) < 2.5f || point.normal.y < 0.86f;
    };
    scenery.Scatter("Rocks", MakeBoulder(7), Strew(terrain, 2200, {17, 120}, {1, 4.5f}, Color::Hex(0xA0988C), suits),
                    {{{90, SceneryMesh(MakeBoulder(5))}, {330, nullptr}}});
}

void AddPlants(Scenery& scenery, const Terrain& terrain) {
    using enum Plant;
    // Above the beach and at most 7 m below the road. With the road at 15 m, plants need ground
    // above 8 m.
    const auto dry = [&terrain](const GroundPoint& point) {
        return point.position.y > 4 && point.position.y > terrain.highway.At(point.along).y - 7 ? 1.0f : 0;
    };
    // The side toward the sea is kept open, for the view.
    const auto trees = [](const GroundPoint& point) {
        return HidesHoarding(point) ? 0 : Woods(point) * (point.offset > 0 ? 0.16f : 1);
    };
    // The three bands of trees meet at 44 and 210 m from the road, and the trees get taller with
    // distance. Of the trees, the nearest band and those in villages ask for shadows.
    const Planting plantings[] = {
        {{Grass}, {10.2f, 17}, {0.5f, 1.1f}, 260, dry, 70},
        {{Bush, Bush, Bush, Blossom}, {12.5f, 34}, {1.3f, 2.6f}, 56, dry, 300},
        {{Oak, Oak, Poplar, Pine, Cypress}, {14.5f, 44}, {8, 15}, 90, trees, 1100, ShadowCasting::On},
        {{Oak, Poplar, Pine, Pine}, {44, 210}, {12, 20}, 380, trees, 1100},
        {{Oak, Pine, Pine}, {210, 620}, {18, 27}, 300, trees, 1000},
        {{Cypress, Cypress, Poplar},
         {13, 100},
         {8, 13},
         22,
         [](const GroundPoint& point) { return point.position.y > 4 ? InVillage(point) : 0; },
         700,
         ShadowCasting::On},
    };
    const MaterialPtr material = MakePlantMaterial();
    for (const Planting& planting : plantings) Sow(scenery, terrain, material, planting);
}

void AddLandmarks(Scenery& scenery, const Terrain& terrain) {
    AddBridge(scenery, terrain.highway, kBridges[0], Color::Hex(0xD8482C));
    AddBridge(scenery, terrain.highway, kBridges[1], Color::Hex(0xECECE8));
    for (const float along : kVillages) AddVillage(scenery, terrain, along);
    for (const float along : kLighthouses) AddLighthouse(scenery, terrain.Frame(along, kLighthouseOffset));
    std::vector<Mat4> turbines;
    // At 150 m inland an inlet reaches 200 * (1 + 150 / 260) = 315 m along the road from its
    // bridge. These places are all farther away than that, so the turbines stand on dry land.
    for (const float along : {1450, 1600, 1750, 3600, 3750, 5150, 5300, 6600, 6750}) {
        turbines.push_back(terrain.Frame(along, -150, 20));
    }
    AddWindTurbines(scenery, turbines);
}

void AddRoad(Scenery& scenery, const Terrain& terrain) {
    AddRoadway(scenery, terrain.highway, kWhite);
    AddSigns(scenery, terrain, [](float along) {
        // Exactly 0 means clear of both: signs keep 260 m from the middle of a bridge, 60 m more
        // than its reach, and 220 m from that of a village.
        return Highway::Nearness(along, kBridges, 250, 260) + Highway::Nearness(along, kVillages, 210, 220) == 0;
    });
}

// The terrain isn't needed, but the parameter gives this the same form as the other jobs. The
// direction to the sun has a length of about 1, and its height of 0.37 puts the sun some 22
// degrees above the horizon.
void AddAfternoon(Scenery& scenery, const Terrain&) {
    AddWeather(scenery, {.lighting = {.toSun = {0.8f, 0.37f, 0.47f},
                                      .sun = {Color::Hex(0xFFE4BC), 2.2f},
                                      .fromSky = {Color::Hex(0xC0D4FA), 0.68f},
                                      .fromGround = {Color::Hex(0xD4C8B0), 0.55f},
                                      .shadowReach = 62},
                         .sky = {.zenith = {Color::Hex(0x448CE8), 0.9f},
                                 .horizon = {Color::Hex(0xC8E0F8), 1.15f},
                                 .sunGlow = {Color::Hex(0xFFD088), 3.1f},
                                 .cloudLight = {Color::Hex(0xFFECD0), 2.9f},
                                 .cloudShade = {Color::Hex(0xB8C4E0), 0.95f}},
                         .cloudCover = 0.5f,
                         .fogRange = {120, 2900},
                         .skyline = {Color::Hex(0x60785C), 0.5f},
                         .bloom = {.bloomThreshold = 2.2f},
                         .shadowTint = {-0.02f, -0.01f, 0.005f},
                         .highlightTint = {0.015f, 0.005f, -0.015f}});
}

}  // namespace

Task<Place> PrepareCoast() {
    // The mean height is the 15 that Hills settles on away from the road, so change both together.
    return PrepareCountry({.highway = {.bends = {{2, 69, 5.65f}, {6, 58, 2.88f}, {12, 5.6f, 1.05f}},
                                       .meanHeight = 15,
                                       .crests = {{3, 3, 0}, {7, 2.5f, 2.4f}, {13, 1.4f, 1}}},
                           .relief = Relief,
                           .mapColor = MapColor,
                           .jobs = {AddRoad, AddPlants, AddAfternoon, AddLand, AddSea, AddLandmarks}});
}

}  // namespace oncoming
