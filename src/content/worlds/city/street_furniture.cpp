/*
 * Walks the blocks of the city plan and gathers lamps, signals, trees and halos, then adds the
 * square's monument and floodlights. Lamps and signals are one mesh each, scattered over many
 * places, while trees and halos are merged into meshes of their own. What a car can hit is built
 * apart from what is seen, as simple shapes in one mesh that becomes a wall at the end. That mesh
 * is passed along and must be complete before it is taken.
 */
#include "content/worlds/city/street_furniture.h"

#include "content/worlds/city/city_plan.h"
#include "content/worlds/scenery/plants.h"

namespace oncoming {
namespace {

using namespace CityPlan;

constexpr Color kIron = Color::Hex(0x4A4E58);
constexpr Color kWarm = Color::Hex(0xFFD8A0);
constexpr Color kCool = Color::Hex(0xDCE8FF);
constexpr Color kMonumentLight = Color::Hex(0x48D4FF);
// Relative to the foot of the post. The negative z reaches out over the avenue, as the frames from
// LampsOf have -z toward it.
constexpr Vec3 kLampHead{0, 8.4f, -2.8f};
constexpr Vec3 kSignalHead{0, 5.6f, -4.6f};
constexpr float kMastHeight = 22;

// The card is placed by the middle of its lower edge, so it goes down by half its size to have its
// middle on the light.
void AddHalo(MeshData& halos, Vec3 center, float size, Color color) {
    AddCard(halos, center - kUp * (size / 2), Vec2(size), color);
}

MeshData Lamp() {
    MeshBuilder lamp;
    lamp.Paint(kIron).Tube({{0, 0, 0}, {0, 7.4f, 0}, {0, 8.4f, -0.9f}, kLampHead + kUp * 0.15f}, 0.1f, 4);
    return lamp.Paint(kWarm).Surface(0, 5).Box(kLampHead, {0.36f, 0.14f, 1}).Take();
}

/// Its lights face +x, toward the traffic that keeps to this kerb.
MeshData Signal() {
    MeshBuilder signal;
    signal.Paint(kIron).Tube({{0, 0, 0}, {0, 6, 0}, {0, 6.3f, -0.4f}, kSignalHead + kUp * 0.7f}, 0.09f, 4);
    signal.Paint(Color::Hex(0x202226)).Box(kSignalHead, {0.35f, 1.3f, 0.45f});
    return signal.Paint(Color::Hex(0x40FF90))
        .Surface(0, 4)
        .Box(kSignalHead - kUp * 0.38f, {0.42f, 0.26f, 0.26f})
        .Take();
}

// Paint and Surface stay in force until they are set again, so the order of the calls matters: the
// water disc still has the obelisk's surface, and the brighter one set after it goes to the thin
// band round the basin.
void AddMonument(MeshBuilder& square, MeshBuilder& solid, MeshData& halos) {
    constexpr float kBasin = 9;
    square.Paint(Color::Hex(0xB8B4AC)).Surface(0, 0.1f);
    square.Lathe({{kBasin, 0}, {kBasin, 1}, {kBasin - 0.8f, 1}, {kBasin - 0.8f, 0.7f}}, 32);
    square.Lathe({{3.4f, 0.7f}, {3.2f, 3}, {2, 3.4f}}, 8, 0);
    square.Paint(Color::Hex(0xC8E4F4)).Surface(0, 0.45f).Lathe({{2, 3.4f}, {1.1f, 34}, {0, 37}}, 4, 0);
    square.Paint(kMonumentLight).Lathe({{kBasin - 0.8f, 0.8f}, {0, 0.8f}}, 32).Surface(0, 3);
    square.Lathe({{kBasin + 0.03f, 0.62f}, {kBasin + 0.03f, 0.78f}}, 32);
    // Radius, height and tilt in degrees of each hoop.
    for (const Vec3 hoop : {Vec3(5.2f, 12, 14), {4.2f, 19, -12}, {3.2f, 26, 10}}) {
        MeshBuilder::Points circle;
        // Includes 360 as well as 0. The last of the 25 points falls on the first, which closes
        // the hoop.
        for (float yaw = 0; yaw <= 360; yaw += 15)
            circle.push_back(Euler(hoop.z, 0, 0) * Euler(0, yaw, 0) * kForward * hoop.x + kUp * hoop.y);
        square.Tube(circle, 0.16f, 4);
    }
    AddHalo(halos, kUp * 37.0f, 16, kMonumentLight);
    // The collider leaves out the obelisk and hoops: a drum from 1 m below the ground to 6 m
    // above, with a cone on top.
    solid.Lathe({{kBasin, -1}, {kBasin, 6}, {0, 12}}, 24);
}

void AddSquare(Scenery& scenery, MeshBuilder& solid, MeshData& halos) {
    MeshBuilder square;
    AddMonument(square, solid, halos);
    for (const Vec3 foot : FloodlightMasts()) {
        const Mat4 frame = Compose(foot, LookRotation(foot));
        square.Place(frame).Surface(0, 0.1f).Paint(Color::Hex(0xE0A830)).Lathe({{0.9f, 0}, {0.9f, 1}, {0, 1}}, 8);
        square.Paint(kIron).Lathe({{0.36f, 1}, {0.2f, kMastHeight}}, 6).Box({0, kMastHeight, 0}, {4.6f, 1.2f, 0.4f});
        square.Paint(kCool).Surface(0, 6);
        for (const float x : {-1.5f, 0.0f, 1.5f}) square.Box({x, kMastHeight, -0.3f}, {1.1f, 0.8f, 0.3f});
        AddHalo(halos, frame * Vec4(0, kMastHeight, -2.5f, 1), 20, kCool);
        // The box has its middle at the foot, so 6 of its 12 m are above the ground.
        solid.Box(foot, {1.6f, 12, 1.6f});
    }
    scenery.Add("Square", square.Take(), PlainMaterial());
}

}  // namespace

void AddStreetFurniture(Scenery& scenery) {
    std::vector<Placement> lamps;
    std::vector<Placement> signals;
    MeshData halos;
    MeshData trees;
    MeshBuilder solid;
    const auto addPost = [&](Vec3 foot) {
        // Goes back to the identity afterwards, because AddSquare puts shapes into the same
        // builder in world coordinates.
        solid.Place(Compose(foot)).Lathe({{0.22f, 0}, {0.22f, 4}}, 4).Place(Mat4(1));
    };
    for (const std::vector<Vec3>& district : Districts()) {
        for (const Vec3 block : district) {
            for (const Mat4& lamp : LampsOf(block)) {
                lamps.push_back({lamp});
                AddHalo(halos, lamp * Vec4(kLampHead, 1), 6, kWarm.WithAlpha(0.85f));
                // Lamps are 32 m apart, so 16 m along the kerb is halfway to the next: the trees
                // of a side stand at -22, 10 and 42.
                const Vec3 tree = lamp * Vec4(16, 0, 0.4f, 1);
                AddPlant(trees, Plant::Poplar, tree, 7, Color::Hex(0xFFF0D0));
                addPost(lamp[3]);
                addPost(tree);
            }
            for (const Mat4& side : SidesOf(block)) {
                // x = 13 - 1 - 55 = -43 puts the signal near one end of the side, at the corner,
                // and 5 m from the first lamp.
                signals.push_back({side * Compose({kFrontage - 1 - kPitch / 2, 0, kKerb + 0.6f - kPitch / 2})});
                addPost(signals.back().matrix[3]);
            }
        }
    }
    AddSquare(scenery, solid, halos);

    const auto glow = std::make_shared<Material>("halo");
    glow->blend = Blend::Additive;
    glow->twoSided = true;
    scenery.Scatter("Lamps", Lamp(), std::move(lamps), {{{170, nullptr}}});
    scenery.Scatter("Signals", Signal(), std::move(signals), {{{170, nullptr}}});
    scenery.Add("Trees", std::move(trees), MakePlantMaterial());
    scenery.Add("Halos", std::move(halos), glow);
    scenery.AddWall(solid.Take());
}

// Two masts on each side, 91.5 m from the middle. The painted lamplight takes its pools from here
// too, so moving a mast moves its light on the ground.
std::vector<Vec3> FloodlightMasts() {
    std::vector<Vec3> feet;
    for (const Mat4& side : SidesOf({})) {
        for (const float x : {-42.0f, 42.0f}) feet.emplace_back(side * Vec4(x, 0, kSquare - 10, 1));
    }
    return feet;
}

}  // namespace oncoming
