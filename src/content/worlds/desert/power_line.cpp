/*
 * Sets poles at even steps along a highway and hangs three wires between neighbours. Poles and
 * wires share one table of places across the arm, so the wires meet the insulators.
 */
#include "content/worlds/desert/power_line.h"

namespace oncoming {
namespace {

constexpr float kSpan = 50;
constexpr float kArmHeight = 10;
constexpr float kSag = 1.3f;
constexpr std::array kWirePlaces{-1.4f, 0.45f, 1.4f};

MeshData Pole() {
    MeshBuilder pole;
    pole.Paint(Color::Hex(0x5C4430)).Lathe({{0.2f, -1}, {0.14f, kArmHeight + 0.7f}}, 5, 180);
    pole.Box({0, kArmHeight - 0.3f, 0}, {3.2f, 0.18f, 0.16f});
    for (const float x : {-1.0f, 1.0f}) pole.Tube({{0, kArmHeight - 1.5f, 0}, {x, kArmHeight - 0.3f, 0}}, 0.05f, 3);
    pole.Paint(Color::Hex(0xC8D4D0));
    for (const float x : kWirePlaces) pole.Tube({{x, kArmHeight - 0.25f, 0}, {x, kArmHeight + 0.05f, 0}}, 0.08f, 3);
    return pole.Take();
}

MeshData Wires(const Mat4& from, const Mat4& to) {
    MeshBuilder wires;
    for (const float x : kWirePlaces) {
        const Vec4 insulator(x, kArmHeight, 0, 1);
        MeshBuilder::Points path;
        // Steps of an eighth are exact in a float, so t reaches 1 and the wire ends on the next
        // pole. The drop, 4t(1 - t) times the sag, is 0 at both ends and the full 1.3 halfway.
        for (float t = 0; t <= 1; t += 0.125f)
            path.push_back(Vec3(Lerp(from * insulator, to * insulator, t)) - kUp * kSag * 4.0f * t * (1 - t));
        wires.Paint(Color::Hex(0x7C6858)).Tube(path, 0.05f, 3);
    }
    return wires.Take();
}

}  // namespace

void AddPowerLine(Scenery& scenery, const Terrain& terrain, float offset) {
    std::vector<Placement> poles;
    for (float along = 0; along < Highway::kLength; along += kSpan) {
        // The far end of each span is worked out just as the next pole's frame will be, so the two
        // meet.
        poles.push_back({terrain.Frame(along, offset)});
        // Farther off they would be thinner than a pixel, and flicker.
        scenery.Add("Wires", Wires(poles.back().matrix, terrain.Frame(along + kSpan, offset)), PlainMaterial(),
                    {{{30, nullptr}}});
    }
    scenery.Scatter("Poles", Pole(), std::move(poles), ShadowedUpTo(520));
}

}  // namespace oncoming
