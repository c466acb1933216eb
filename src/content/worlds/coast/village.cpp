/*
 * Builds houses, a bell tower, boats, street lamps and a lighthouse out of simple solids. A
 * village is worked through in four quarters along the road: the shells of a quarter gather into
 * one mesh, while the trim is handed over after every row of houses. The helpers share these
 * builders, and a builder keeps its last placement and paint, so the order of the calls matters.
 */
#include "content/worlds/coast/village.h"

#include "engine/base/random.h"

namespace oncoming {
namespace {

constexpr float kStorey = 3.1f;
/// Walls go this far into the ground, for houses on a slope.
constexpr float kFooting = 6;
constexpr Color kGlass = Color::Hex(0x3C5470);
constexpr Color kWhitewash = Color::Hex(0xF0EADC);
// Whitewash is listed twice, so an even pick gives it to two houses in five.
constexpr std::array kWalls{kWhitewash, kWhitewash, Color::Hex(0xF0D49C), Color::Hex(0xE8B498), Color::Hex(0xC4D8DC)};
constexpr std::array kTiles{Color::Hex(0xB85434), Color::Hex(0xA4482E), Color::Hex(0xC86C40)};
constexpr std::array kShutters{Color::Hex(0x2C6C9C), Color::Hex(0x3C7850), Color::Hex(0x7C4830)};

/// The trim is left out when seen from afar, one row of houses at a time.
struct Buildings {
    MeshBuilder shells;
    MeshBuilder trim;
};

// Lofts three closed rings: one just below the top of the walls, one at the eaves 0.55 outside
// them, and one shrunk to the ridge. A ridge of 0 brings the last ring to a point, as on the bell
// tower.
void AddRoof(MeshBuilder& shells, Vec3 size, float rise, float ridge) {
    const Vec3 eaves(size.x / 2 + 0.55f, size.y, size.z / 2 + 0.55f);
    const auto ring = [](Vec3 c) {
        return MeshBuilder::Points{{-c.x, c.y, -c.z}, {c.x, c.y, -c.z}, c, {-c.x, c.y, c.z}, {-c.x, c.y, -c.z}};
    };
    shells.Loft({ring(size * Vec3(0.5f, 1, 0.5f) - kUp * 0.25f), ring(eaves), ring({ridge / 2, size.y + rise, 0})}, 0);
}

// Covers the front and both sides; the back, at yaw 180, stays bare. It leaves the trim placed on
// the last wall, so whatever else a house adds to the trim has to come first.
void AddWindows(MeshBuilder& trim, const Mat4& frame, Vec3 size, Color shutters) {
    for (const float yaw : {0.0f, 90.0f, 270.0f}) {
        const Vec2 wall = yaw == 0 ? Vec2(size.x, size.z) : Vec2(size.z, size.x);
        const int bays = Truncate(wall.x / 3);
        trim.Place(frame * Compose({}, Euler(0, yaw, 0)) * Compose({0, 0, -wall.y / 2}));
        // One row for each storey: two storeys make walls 6.2 high, so rows come at 1.8 and 4.9,
        // and 8.0 is past the limit of 5.2.
        for (float y = 1.8f; y < size.y - 1; y += kStorey) {
            for (int bay = 0; bay < bays; ++bay) {
                const float x = wall.x * ((static_cast<float>(bay) + 0.5f) / static_cast<float>(bays) - 0.5f);
                if (yaw == 0 && y < kStorey && bay == bays / 2) {
                    trim.Paint(shutters).Panel({x, 0.9f, -0.12f}, {1.3f, 3});
                    continue;
                }
                // The panels step outward, shutters at 0.04, surround at 0.065 and glass at 0.09,
                // so that each lies clear in front of the one before and they don't flicker.
                trim.Paint(kWhitewash).Panel({x, y - 0.04f, -0.065f}, {1.1f, 1.75f});
                trim.Paint(shutters)
                    .Panel({x, y, -0.04f}, {1.8f, 1.4f})
                    .Paint(kGlass)
                    .Panel({x, y, -0.09f}, {0.9f, 1.4f});
            }
        }
    }
}

/// Its front is toward -z.
void AddHouse(Buildings& buildings, const Mat4& frame, RandomSource& random) {
    const Vec3 size{random.Range(9.0f, 13.5f), kStorey * static_cast<float>(random.Range(2, 4)),
                    random.Range(7.0f, 9.0f)};
    MeshBuilder& shells = buildings.shells;
    // For walls 6.2 high the box is 12.2 high about a middle at 0.1, so it runs from -6 to 6.2.
    shells.Place(frame).Paint(random.Pick(kWalls)).Box({0, (size.y - kFooting) / 2, 0}, size + kUp * kFooting);
    buildings.trim.Place(frame)
        .Paint(Color::Hex(0xA89C88))
        .Box({0, 0.7f - kFooting / 2, 0}, {size.x + 0.16f, kFooting, size.z + 0.16f});
    buildings.trim.Paint(kWhitewash).Box({0, kStorey + 0.2f, 0}, {size.x + 0.2f, 0.2f, size.z + 0.2f});
    buildings.trim.Box({size.x / 4, size.y + 1.8f, 0.8f}, {0.7f, 2, 0.7f});
    if (random.Chance(0.5f)) {
        const float half = size.x * 0.4f;
        const float front = -size.z / 2;
        buildings.trim.Paint(random.Pick(kShutters))
            .Box({0, 2.9f, front - 0.8f}, {2 * half, 0.1f, 1.8f}, Euler(-18, 0, 0));
    }
    // A house 12 by 8 gets a ridge of 6.4, which leaves sloping hips at both ends.
    AddRoof(shells.Paint(random.Pick(kTiles)), size, 2.3f, size.x - size.z * 0.7f);
    AddWindows(buildings.trim, frame, size, random.Pick(kShutters));
}

void AddBellTower(Buildings& buildings, const Mat4& frame) {
    constexpr Vec3 kSize{6, 26, 6};
    buildings.shells.Place(frame).Paint(kWhitewash).Box({0, kSize.y / 2 - 2, 0}, kSize + kUp * 4.0f);
    buildings.shells.Box({0, 19, 0}, {6.7f, 0.5f, 6.7f});
    AddRoof(buildings.shells.Paint(kTiles[0]), kSize, 7, 0);
    for (float yaw = 0; yaw < 360; yaw += 90) {
        buildings.shells.Place(frame * Compose({}, Euler(0, yaw, 0)) * Compose({0, 20.5f, -3.1f})).Paint(kGlass);
        buildings.shells.Polygon(
            {{-1, 0, 0}, {-1, 2.8f, 0}, {-0.6f, 3.6f, 0}, {0.6f, 3.6f, 0}, {1, 2.8f, 0}, {1, 0, 0}});
    }
}

void AddBoat(MeshBuilder& shells, Vec3 place, float yaw) {
    shells.Place(Compose({place.x, 0, place.z}, Euler(0, yaw, 0))).Paint(kWhite).Ellipsoid({}, {1.7f, 1.1f, 5.5f}, 6);
    for (const float side : {-1.0f, 1.0f}) {
        // Every sail point has x 0, so the mirrored pass lays the triangles in the same place and
        // can differ only in the side they face.
        shells.Place(Compose({place.x, 0, place.z}, Euler(0, yaw, 0), {side, 1, 1}));
        shells.Triangle({0, 1.8f, 0.6f}, {0, 13, 0.6f}, {0, 1.8f, -4.5f})
            .Triangle({0, 1.4f, 5}, {0, 11, 1}, {0, 1.6f, 1});
    }
}

void AddStreetLamp(MeshBuilder& trim, const Mat4& frame) {
    trim.Place(frame).Paint(Color::Hex(0x30383C));
    trim.Tube({{0, 0, 0}, {0, 6.4f, 0}, {0, 7.3f, -0.7f}, {0, 7.5f, -2.2f}}, 0.08f, 4)
        .Box({0, 7.45f, -2.4f}, {0.35f, 0.16f, 0.9f});
}

}  // namespace

void AddVillage(Scenery& scenery, const Terrain& terrain, float middle) {
    constexpr float kQuarter = kVillageReach / 2;
    // Seeded by the place, so that a village comes out the same each time it is built.
    RandomSource random(Truncate<std::uint64_t>(middle));
    for (float from = middle - kVillageReach; from < middle + kVillageReach; from += kQuarter) {
        Buildings buildings;
        const auto addTrim = [&] {
            scenery.Add("HouseTrim", buildings.trim.Take(), PlainMaterial(), {{{220, nullptr}}});
        };
        for (float along = from; along < from + kQuarter; along += 18) {
            for (const float offset : {-19.0f, -40.0f, -63.0f, -88.0f, 20.0f, 44.0f}) {
                if (!random.Chance(offset < 0 ? 0.8f : 0.45f)) continue;
                const float yaw = (offset < 0 ? -90 : 90) + random.Range(-6.0f, 6.0f);
                AddHouse(buildings, terrain.Frame(along + random.Range(-2.0f, 2.0f), offset, yaw), random);
            }
            addTrim();
        }
        for (const float along : {from, from + kQuarter / 2}) {
            for (const float side : {-1.0f, 1.0f})
                AddStreetLamp(buildings.trim, terrain.Frame(along, side * 10.4f, side * 90));
            AddBoat(buildings.shells, terrain.highway.At(along, random.Range(170.0f, 330.0f)),
                    random.Range(0.0f, 360.0f));
        }
        // The third quarter starts at the middle. For 1000 the steps are 820, 910 and 1000, which
        // floats hold exactly, and the comparison relies on that. At offset -29 the tower fits
        // between the house rows at -19 and -40.
        if (from == middle) AddBellTower(buildings, terrain.Frame(middle + 9, -29));
        scenery.Add("Houses", buildings.shells.Take(), PlainMaterial(), ShadowedUpTo(1500));
        // The lamps came after the last row's trim was taken, so they need a hand-over of their
        // own.
        addTrim();
    }
}

void AddLighthouse(Scenery& scenery, const Mat4& frame) {
    constexpr int kSides = 12;
    constexpr Color kRed = Color::Hex(0xD0382C);
    MeshBuilder tower;
    tower.Place(frame);
    for (int band = 0; band < 6; ++band) {
        // Radius and height of a ring: level 0 is 4.4 at -5, below the ground, and level 6 is 2.48
        // at 28. Neighbouring bands share a ring, so no gap opens between them.
        const auto ring = [](int level) { return Vec2(4.4f, -5) + Vec2(-0.32f, 5.5f) * static_cast<float>(level); };
        tower.Paint(band % 2 ? kWhitewash : kRed).Lathe({ring(band), ring(band + 1)}, kSides);
    }
    tower.Paint(kGlass).Lathe({{2.4f, 27.4f}, {3.6f, 28.2f}, {3.6f, 29}, {0, 29}}, kSides);
    tower.Paint(kRed).Lathe({{0, 32}, {2.6f, 32}, {0, 34.6f}}, kSides);
    tower.Paint(Color::Hex(0xFFE8A8)).Surface(0, 2.5f).Lathe({{1.8f, 29}, {1.8f, 32}}, kSides).Surface(0);
    tower.Place(frame * Compose({-6, 0, 5})).Paint(kWhitewash).Box({}, {10, 8, 7});
    AddRoof(tower.Paint(kTiles[0]), {10, 4, 7}, 2.2f, 5);
    scenery.Add("Lighthouse", tower.Take(), PlainMaterial());
}

}  // namespace oncoming
