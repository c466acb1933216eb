/*
 * Fills the city's blocks with random buildings, then rings the city with a closed row of houses
 * and distant towers. A Builder gathers the geometry of one district or one side of the ring into
 * a few meshes, one for each facade plus cornices, roofs and posters, and AddTo hands them to the
 * scenery with their viewing distances. Collision is separate: a plain box stands in for a whole
 * block or side. One random source runs through all of it, so an added or removed draw changes
 * everything built afterwards.
 */
#include "content/worlds/city/buildings.h"

#include "content/worlds/city/city_plan.h"
#include "content/worlds/city/facades.h"
#include "content/worlds/scenery/posters.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"

namespace oncoming {
namespace {

using namespace CityPlan;

constexpr float kBlock = kPitch - 2 * kFrontage;
// Three lots to a side of the block, of which AddBuildings leaves the middle one empty.
constexpr float kLot = kBlock / 3;
constexpr float kWallHeight = 60;
/// Metres from which cornices, and what stands on the roofs, are too small to see.
constexpr float kTrimReach = 130;
constexpr float kRoofReach = 600;
constexpr Color kRoof = Color::Hex(0x585A62);
constexpr std::array kTints{kWhite, Color::Hex(0xFFE4CC), Color::Hex(0xD0DCF0), Color::Hex(0xC8C0BC)};
constexpr std::array kAccents{Color::Hex(0xFF4890), Color::Hex(0x38D0FF), Color::Hex(0xFFA838)};

struct Materials {
    Materials() {
        // Filled in the order of Facade, because AddTo pairs materials and wall meshes by index.
        for (int i = 0; i < kFacadeCount; ++i) facades.push_back(MakeFacadeMaterial(static_cast<Facade>(i)));
    }

    std::vector<MaterialPtr> facades;
    MaterialPtr posters = MakePosterMaterial(1.1f);
};

/// Gathers the buildings of one district.
class Builder {
public:
    // Keeps a reference, so the random source must outlive the builder.
    explicit Builder(RandomSource& random) : random_(random) {}

    /// On a square lot, with the front toward -z of `frame`.
    void AddBuilding(const Mat4& frame, float width, int storeys) {
        const auto facade = static_cast<Facade>(storeys > 12 ? random_.Range(1, 4) : random_.Range(0, 3));
        const Color tint = random_.Pick(kTints);
        // Above 12 storeys the building steps in at a random floor: with 13, somewhere from 4 to
        // 9. Otherwise lower equals storeys, and there is no upper part.
        const int lower = storeys > 12 ? random_.Range(4, storeys - 4) : storeys;
        const float shoulder = kShopRow.y + kWindowPitch * static_cast<float>(lower);
        const float top = kShopRow.y + kWindowPitch * static_cast<float>(storeys);
        // Sets the frame for the boxes and cornices that follow, which are given in the building's
        // own coordinates.
        plain_.Place(frame);
        cornices_.Place(frame);
        AddWalls(Facade::Shops, frame, width, 0, kShopRow.y, kWhite);
        AddCornice(width, kShopRow.y, Color::Hex(0x8C8478));
        AddWalls(facade, frame, width, kShopRow.y, shoulder, tint);
        AddCornice(width, shoulder, kRoof);
        if (lower < storeys) {
            // The upper part is one window pitch narrower on each side, so whole columns of
            // windows drop out.
            AddWalls(facade, frame, width - 2 * kWindowPitch, shoulder, top, tint);
            AddCrown(width - 2 * kWindowPitch, top);
        } else if (random_.Chance(0.3f)) {
            // A hoarding at the front edge. The board is 0.6 thick, so its face lies at 0.7 -
            // width / 2, and the poster hangs 0.2 in front of it, clear of the surface.
            plain_.Paint(kRoof).Box({0, top + 4.2f, 1 - width / 2}, {16.6f, 8.6f, 0.6f});
            AddPoster(posters_.Place(frame), Advertisement(random_.Range(0, 4)), {0, top + 4.3f, 0.5f - width / 2}, 16);
        } else {
            plain_.Paint(kRoof).Box({random_.Range(-5.0f, 5.0f), top + 1.8f, -4}, {8, 3.6f, 7});
        }
        if (random_.Chance(0.3f)) {
            plain_.Paint(random_.Pick(kAccents)).Surface(0, 2.6f);
            for (const float out : {0.4f, 1.2f})
                plain_.Box({1 - width / 2, 11, -out - width / 2}, {0.2f, 9 - out * 2, 0.25f});
            // Paint and surface stay set from one piece to the next, so this must be put back or
            // the following roofs would take on the sign's surface.
            plain_.Surface(0);
        }
    }

    void AddTo(Scenery& scenery, const Materials& materials) {
        for (std::size_t i = 0; i < walls_.size(); ++i) {
            const bool shops = static_cast<Facade>(i) == Facade::Shops;
            // Shop fronts are dropped from 260 m on, but the other walls have no limit, since they
            // make up the skyline.
            scenery.Add(shops ? "Shops" : "Walls", walls_[i].Take(), materials.facades[i],
                        shops ? ModelOptions{{{2 * kTrimReach, nullptr}}} : ModelOptions());
        }
        scenery.Add("Cornices", cornices_.Take(), PlainMaterial(), {{{kTrimReach, nullptr}}});
        scenery.Add("Roofs", plain_.Take(), PlainMaterial(), {{{kRoofReach, nullptr}}});
        scenery.Add("Hoardings", posters_.Take(), materials.posters, {{{kRoofReach, nullptr}}});
    }

    // Public because AddRing uses it alone for its far towers. It draws the four sides only, with
    // no roof, and leaves the builder of that facade placed on the last side.
    void AddWalls(Facade facade, const Mat4& frame, float width, float bottom, float top, Color tint) {
        const Vec2 size(width, top - bottom);
        const bool shops = facade == Facade::Shops;
        const Vec2 repeat = shops ? kShopRow : Vec2(kWindowPitch * kWindowsInFacade);
        for (const Mat4& side : SidesOf({})) {
            // Each side starts at a random whole shop or window of the texture, so neighbours
            // differ but no window is cut at the left edge. The braces around the two draws
            // matter: they fix the order of evaluation, which parentheses would leave to the
            // compiler, and with it the random sequence.
            const Vec2 start = shops ? Vec2(random_.Range(0, 6), 0) / 6.0f
                                     : Vec2{random_.Range(0, kWindowsInFacade), random_.Range(0, kWindowsInFacade)} /
                                           Vec2(kWindowsInFacade);
            MeshBuilder& walls = walls_[static_cast<std::size_t>(facade)];
            walls.Place(frame * side)
                .Paint(tint)
                .Panel({0, (bottom + top) / 2, -width / 2}, size, {start, start + size / repeat});
        }
    }

private:
    void AddCornice(float width, float height, Color color) {
        cornices_.Paint(color).Box({0, height, 0}, {width + 0.7f, 0.5f + random_.Value() * 0.2f, width + 0.7f});
    }

    void AddCrown(float width, float height) {
        AddCornice(width, height, kRoof);
        // A three-sided mast 14 m high that narrows from 0.6 to 0.15.
        plain_.Paint(kRoof).Lathe({{0.6f, height}, {0.15f, height + 14}}, 3);
        plain_.Paint(random_.Pick(kAccents)).Surface(0, 2.6f);
        if (random_.Chance(0.5f)) plain_.Box({0, height - 1, 0}, {width + 0.4f, 0.7f, width + 0.4f});
        // The lamp on top still uses the surface set for the accent, so the reset comes only after
        // it.
        plain_.Paint(Color::Hex(0xFF3020)).Box({0, height + 14, 0}, Vec3(0.9f)).Surface(0);
    }

    RandomSource& random_;
    std::array<MeshBuilder, kFacadeCount> walls_;
    MeshBuilder cornices_;
    MeshBuilder plain_;
    MeshBuilder posters_;
};

// Leaves a gap between low and tall. Even with the 2 storeys that AddRing adds, a low building
// reaches 11 at most and stays under the limit of 12 at which AddBuilding changes style.
int PickStoreys(RandomSource& random) { return random.Chance(0.22f) ? random.Range(13, 32) : random.Range(3, 9); }

void AddSolidBlock(Scenery& scenery, const Mat4& frame, Vec2 size) {
    scenery.Add("Wall", [=](Object& object) {
        object.tag = "Wall";
        object.SetPose(frame[3], glm::quat_cast(frame));
        // The box is centred on the ground, so twice the height is needed for 60 m of wall above
        // it.
        object.Add<BoxCollider>(Vec3(size.x, 2 * kWallHeight, size.y));
    });
}

void AddRing(Scenery& scenery, const Mat4& side, const Materials& materials, RandomSource& random) {
    Builder builder(random);
    // Rounded up to whole lots, so the row is symmetrical and covers the full edge. An edge of 100
    // with lots of 30 would give 120.
    const float reach = std::ceil(kEdge / kLot) * kLot;
    for (float x = -reach; x <= reach; x += kLot) {
        // Half a lot beyond the edge, which puts the front walls exactly on it.
        builder.AddBuilding(side * Compose({x, 0, kEdge + kLot / 2}), kLot, PickStoreys(random) + 2);
    }
    // Towers beyond the ring are bare walls without roofs, shops or colliders; the solid row in
    // front keeps cars from reaching them.
    for (float x = -1.6f * kEdge; x < 1.6f * kEdge; x += 70) {
        const Mat4 frame = side * Compose({x, 0, kEdge + random.Range(90.0f, 380.0f)});
        builder.AddWalls(static_cast<Facade>(random.Range(2, 4)), frame, 42, 0, random.Range(70.0f, 210.0f), kWhite);
    }
    builder.AddTo(scenery, materials);
    // Longer than the edge by a lot at each end, so the boxes of adjoining sides overlap at the
    // corners and leave no gap.
    AddSolidBlock(scenery, side * Compose({0, 0, kEdge + kLot / 2}), {2 * (kEdge + kLot), kLot});
}

}  // namespace

void AddBuildings(Scenery& scenery) {
    const Materials materials;
    // The fixed seed gives the same city on each run.
    RandomSource random(3);
    for (const std::vector<Vec3>& district : Districts()) {
        Builder builder(random);
        for (const Vec3 block : district) {
            for (const Mat4& side : SidesOf(block)) {
                // Two lots on each of four sides make the eight around the middle. The third lot
                // of a row is the corner where the next side begins, so adding it here would put
                // two buildings in one place.
                for (const float x : {-kLot, 0.0f})
                    builder.AddBuilding(side * Compose({x, 0, -kLot}), kLot, PickStoreys(random));
            }
            AddSolidBlock(scenery, Compose(block), Vec2(kBlock));
        }
        builder.AddTo(scenery, materials);
    }
    for (const Mat4& side : SidesOf({})) AddRing(scenery, side, materials, random);
}

}  // namespace oncoming
