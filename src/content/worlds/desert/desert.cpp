/*
 * Shapes and colours the land of a desert and fills it with rocks, plants, mesas, landmarks and
 * evening light. Height, colour and density are worked out from where a point lies along and
 * across the road, with two shared masks, one for fuel stops and one for sand, so that dunes,
 * ground colour and growth agree. Each job adds its part to the scenery, and the last function
 * hands the jobs over together with the shape of the highway.
 */
#include "content/worlds/desert/desert.h"

#include "content/worlds/desert/cactus.h"
#include "content/worlds/desert/fuel_stop.h"
#include "content/worlds/desert/power_line.h"
#include "content/worlds/highway/country.h"
#include "content/worlds/highway/roadway.h"
#include "content/worlds/highway/signs.h"
#include "content/worlds/highway/undergrowth.h"
#include "content/worlds/scenery/noise.h"
#include "content/worlds/scenery/rocks.h"
#include "content/worlds/scenery/weather.h"
#include "content/worlds/scenery/wind_turbine.h"
#include "engine/base/random.h"

namespace oncoming {
namespace {

/// Metres along the highway.
constexpr std::array kFuelStops{520.0f, 4700.0f};
constexpr std::array kArches{1180.0f, 3100.0f, 5900.0f};
constexpr std::array kCanyons{2200.0f, 6700.0f};
constexpr float kCanyonReach = 260;

// A mask that is 1 within 60 along and 55 across, and 0 from 110 along or 100 across. SmoothStep
// gets its edges high to low, which makes it fall with distance.
float AtFuelStop(const GroundPoint& point) {
    return Highway::Nearness(point.along, kFuelStops, 60, 110) * SmoothStep(100, 55, std::abs(point.offset));
}

/// 1 in the fields of bare dunes, and 0 on the stony flats.
float Sandiness(const GroundPoint& point) {
    return SmoothStep(-0.25f, 0.2f, Noise(Plan(point.position) / 520.0f + 9.0f));
}

float Relief(const GroundPoint& point) {
    const Vec2 plan = Plan(point.position);
    const float away = std::abs(point.offset);
    // One minus the size of the noise peaks where the noise crosses 0, which gives sharp ridges.
    // Noise of 0.5 leaves a crest of 0.5, squared to 0.25, so a dune of 7.5 out of 30 in full
    // sand.
    const float crest = 1 - std::abs(Noise(plan / Vec2(170, 260), 2));
    // Nothing is raised within 18 of the centre line, so the dunes can't bury the road.
    const float dunes = SmoothStep(18, 150, away) * crest * crest * Lerp(5.0f, 30.0f, Sandiness(point));
    const float hummocks = SmoothStep(Terrain::kVerge, 30, away) * 1.6f * Noise(plan / 33.0f);
    const float ranges = SmoothStep(900, 2000, point.offset) * (150 + 130 * Noise(plan / 600.0f, 3));
    // Near the road the land keeps the height the point came with, and by 600 away it has settled
    // at 18, so the road's crests don't carry on into the distance.
    const float base = Lerp(point.position.y, 18.0f, SmoothStep(100, 600, away));
    return base + (dunes + hummocks) * (1 - AtFuelStop(point)) + ranges;
}

// Each blend covers the ones before it, so their order counts: sand over the flats, then reddish
// rock far out on the positive side, and last the strip beside the road, full within 9 of the
// centre line and gone at 13.
Color GroundColor(const GroundPoint& point) {
    const Color flats =
        Lerp(Color::Hex(0xC48450), Color::Hex(0xDCAC70), 0.5f + 0.8f * Noise(Plan(point.position) / 40.0f, 2));
    Color color = Lerp(flats, Color::Hex(0xE8A864), Sandiness(point) * SmoothStep(18, 60, std::abs(point.offset)));
    color = Lerp(color, Color::Hex(0xA46448), SmoothStep(800, 1400, point.offset));
    return Lerp(color, Color::Hex(0xB09478), SmoothStep(13, 9, std::abs(point.offset)));
}

Color MapColor(const GroundPoint& point) {
    return Lerp(Color::Hex(0x4A3624), Color::Hex(0x70502E), point.position.y / 60);
}

void AddLand(Scenery& scenery, const Terrain& terrain) {
    terrain.AddSurface(scenery, "Land", MakeGroundMaterial(MakeGrain(0.1f, 0.11f), 24), GroundColor,
                       [](const GroundPoint&) { return true; });
    // Asking for exactly 0 keeps rocks and cacti off even the faded edge of a fuel stop. Deep sand
    // stays bare too, except within 40 of the road.
    const auto stony = [](const GroundPoint& point) {
        return AtFuelStop(point) == 0 && (Sandiness(point) < 0.7f || std::abs(point.offset) < 40);
    };
    scenery.Scatter("Rocks", MakeBoulder(7), Strew(terrain, 1500, {15, 130}, {0.4f, 3.2f}, Color::Hex(0xB8744C), stony),
                    {{{70, SceneryMesh(MakeBoulder(5))}, {300, nullptr}}, ShadowCasting::On});
    for (const int arms : {2, 3}) {
        scenery.Scatter("Cacti", MakeCactus(arms, 10),
                        Strew(terrain, 330 + arms, {12.5f, 110}, {0.7f, 1.35f}, kWhite, stony),
                        {{{70, SceneryMesh(MakeCactus(arms, 4))}, {420, nullptr}}, ShadowCasting::On});
    }
}

void AddMesa(Scenery& scenery, const MaterialPtr& stone, const Mat4& frame, Vec3 size) {
    const auto mesa = [&](int sides) {
        // The mesa's position varies its shape, and both levels of detail use the same value, so
        // that the outline stays alike when one replaces the other.
        MeshData mesh = MakeMesa(size, frame[3].x / 100, sides);
        // Sunk by 3 so that no gap shows under the foot on uneven ground.
        mesh.Transform(frame * Compose(kUp * -3.0f));
        return mesh;
    };
    scenery.Add("Mesa", mesa(56), stone, {{{450, SceneryMesh(mesa(22))}, {2900, nullptr}}});
}

void AddCliffs(Scenery& scenery, const Terrain& terrain) {
    // The scree of a mesa spreads this many times as far as its cliff.
    constexpr float kSpread = 2.6f;
    const MaterialPtr stone = MakeSandstone();
    RandomSource random(5);
    for (float along = 0; along < Highway::kLength; along += 230) {
        const bool spire = random.Chance(0.35f);
        const float radius = spire ? random.Range(16.0f, 30.0f) : random.Range(55.0f, 120.0f);
        // The scree, not the cliff, sets the distance: a radius of 100 spreads to 260, so the mesa
        // stands at least 350 away and its foot stays 90 clear of the centre line.
        const float offset = radius * kSpread + random.Range(90.0f, 520.0f);
        const Vec3 size{radius, random.Range(85.0f, 160.0f), radius * random.Range(1.0f, 1.6f)};
        AddMesa(scenery, stone, terrain.Frame(along, random.Chance(0.65f) ? offset : -offset), size);
    }
    for (const float middle : kCanyons) {
        // A length of 520 in steps of 105 makes five pairs. Each cliff reaches 52 either way along
        // the road, 104 in all, so a side is almost unbroken, and the shift of 25 staggers the two
        // sides.
        for (float along = middle - kCanyonReach; along < middle + kCanyonReach; along += 105) {
            for (const float side : {-1.0f, 1.0f}) {
                AddMesa(scenery, stone, terrain.Frame(along + side * 25, side * 76),
                        {27, random.Range(42.0f, 74.0f), 52});
            }
        }
    }
    for (const float along : kArches) {
        MeshData arch = MakeRockArch(34, 19);
        arch.Transform(terrain.highway.Frame(along, 0, 12));
        scenery.Add("Arch", std::move(arch), stone, ShadowedUpTo(1500));
    }
}

void AddPlants(Scenery& scenery, const Terrain& terrain) {
    // Nothing grows at the heart of a fuel stop, and full sand leaves a quarter of the density.
    const auto scrub = [](const GroundPoint& point) {
        return (1 - AtFuelStop(point)) * (1 - 0.75f * Sandiness(point));
    };
    // Sagebrush is sown in two belts that meet at 50; the outer one has larger bushes that stay in
    // view from farther off.
    const Planting plantings[] = {
        {{Plant::Grass}, {10.3f, 24}, {0.5f, 1}, 170, scrub, 90, ShadowCasting::Off, Color::Hex(0xFFD4A8)},
        {{Plant::Sagebrush}, {12, 50}, {0.8f, 1.9f}, 110, scrub, 260, ShadowCasting::On},
        {{Plant::Sagebrush}, {50, 220}, {1.6f, 3}, 150, scrub, 450},
    };
    const MaterialPtr material = MakePlantMaterial();
    for (const Planting& planting : plantings) Sow(scenery, terrain, material, planting);
}

void AddRoad(Scenery& scenery, const Terrain& terrain) {
    AddRoadway(scenery, terrain.highway, Color::Hex(0xF4BC30));
    // The sum is 0 only where both terms are, so signs keep 130 from a fuel stop and 110 from an
    // arch. The stop at 520 clears the road from 390 to 650.
    AddSigns(scenery, terrain, [](float along) {
        return Highway::Nearness(along, kFuelStops, 120, 130) + Highway::Nearness(along, kArches, 100, 110) == 0;
    });
}

void AddLandmarks(Scenery& scenery, const Terrain& terrain) {
    AddPowerLine(scenery, terrain, -13.5f);
    // The slab of a stop reaches 38 either way along the road and out to offset 49, which is
    // inside the part where Relief adds no dunes, so the road's own height suits it.
    for (const float along : kFuelStops) AddFuelStop(scenery, terrain.highway.Frame(along, 27, 90));
    std::vector<Mat4> turbines;
    for (const float along : {3500, 3640, 3780, 3920, 4060, 4200}) turbines.push_back(terrain.Frame(along, 110, -25));
    AddWindTurbines(scenery, turbines);
}

void AddEvening(Scenery& scenery, const Terrain&) {
    // The sun stands low: a rise of 0.29 in a direction about 1 long is some 17 degrees.
    AddWeather(scenery, {.lighting = {.toSun = {-0.92f, 0.29f, 0.25f},
                                      .sun = {Color::Hex(0xFFD49C), 2.7f},
                                      .fromSky = {Color::Hex(0xC0C4F0), 0.58f},
                                      .fromGround = {Color::Hex(0xF0B488), 0.5f},
                                      .shadowReach = 62},
                         .sky = {.zenith = {Color::Hex(0x4C80D0), 0.72f},
                                 .horizon = {Color::Hex(0xFFCCA0), 1},
                                 .sunGlow = {Color::Hex(0xFFA858), 2.5f},
                                 .cloudLight = {Color::Hex(0xFFD4A8), 1.7f},
                                 .cloudShade = {Color::Hex(0xC8A0B0), 0.75f}},
                         .cloudCover = 0.36f,
                         .fogRange = {90, 2900},
                         .skyline = {Color::Hex(0xC08058), 0.55f},
                         .bloom = {.bloomThreshold = 1.8f},
                         .shadowTint = {-0.01f, -0.015f, 0.01f},
                         .highlightTint = {0.02f, 0.005f, -0.02f}});
}

}  // namespace

Task<Place> PrepareDesert() {
    // The crest waves add up to 9.5 at most, so the road stays between 10.5 and 29.5 high.
    return PrepareCountry({.highway = {.bends = {{2, 30, 0.19f}, {5, 79, 1.34f}, {10, 10.6f, 4.24f}},
                                       .meanHeight = 20,
                                       .crests = {{4, 5, 1}, {9, 3.2f, 0.4f}, {15, 1.3f, 3}}},
                           .relief = Relief,
                           .mapColor = MapColor,
                           .jobs = {AddRoad, AddPlants, AddEvening, AddLand, AddCliffs, AddLandmarks}});
}

}  // namespace oncoming
