/*
 * Builds the bridge from the highway's own frames and points, so that deck, cables and towers
 * follow the road's bends and height. Towers are made in the frame of the road at their place,
 * while cables, hangers and deck use world coordinates. Hangers go into a mesh of their own,
 * because thin rods need shadows over a much shorter distance than the rest.
 */
#include "content/worlds/coast/bridge.h"

#include "content/worlds/highway/roadway.h"

namespace oncoming {
namespace {

constexpr float kTowerPlace = 100;  ///< Metres from the middle.
constexpr float kTowerHeight = 46;
constexpr float kCableOffset = Road::kHalfWidth + 1.9f;
constexpr float kHangerSpacing = 10;
constexpr Color kConcrete = Color::Hex(0xB4B0A6);

/// Above the road, at that many metres from the middle.
float CableHeight(float fromMiddle) {
    // Both branches give 45 m at the tower, so the cable is unbroken there. Halfway to it, at 50
    // m, share is 0.5, the curve gives 0.5 * 0.6 = 0.3, and the height is 4 + 0.3 * 41 = 16.3. At
    // the ends it comes down to 0.
    const float share =
        fromMiddle < kTowerPlace ? fromMiddle / kTowerPlace : InverseLerp(kBridgeReach, kTowerPlace, fromMiddle);
    return Lerp(fromMiddle < kTowerPlace ? 4.0f : 0.0f, kTowerHeight - 1, share * (0.2f + 0.8f * share));
}

void AddTower(MeshBuilder& bridge, const Mat4& frame, Color paint) {
    // The frame's origin is on the road, so -roadHeight is world height 0, where the footings sit.
    const float roadHeight = frame[3].y;
    bridge.Place(frame);
    for (const float x : {-kCableOffset, kCableOffset}) {
        bridge.Paint(kConcrete).Box({x, -roadHeight, 0}, {6, 9, 9});
        // Reaches from height 0 up to 14 m above the road. With the road at 15 m it is 29 m long,
        // with its middle at -0.5. The two boxes below go on from 14 to 30 and from 30 to the top.
        bridge.Paint(paint).Box({x, (14 - roadHeight) / 2, 0}, {2.6f, 14 + roadHeight, 3.8f});
        bridge.Box({x, 22, 0}, {2.2f, 16, 3.2f}).Box({x, 15 + kTowerHeight / 2, 0}, {1.8f, kTowerHeight - 30, 2.6f});
    }
    for (const float y : {14.0f, 30.0f, kTowerHeight - 3}) bridge.Box({0, y, 0}, {2 * kCableOffset, 2.4f, 1.8f});
    for (const float side : {-1.0f, 1.0f}) {
        bridge.Beam({side * kCableOffset, 31, 0}, {-side * kCableOffset, kTowerHeight - 4, 0}, Vec2(0.8f));
        bridge.Beam({side * kCableOffset, 9.5f, 0}, {side * (kCableOffset - 4.5f), 13.5f, 0}, Vec2(0.9f));
    }
    bridge.Place(Mat4(1));
}

}  // namespace

void AddBridge(Scenery& scenery, const Highway& highway, float middle, Color paint) {
    MeshBuilder bridge;
    MeshBuilder hangers;
    for (const float side : {-1.0f, 1.0f}) {
        AddTower(bridge, highway.Frame(middle + side * kTowerPlace), paint);
        MeshBuilder::Points cable;
        // Steps of 10 m land exactly on both ends and on the towers at 100, so the cable passes
        // through its highest points.
        for (float place = -kBridgeReach; place <= kBridgeReach; place += kHangerSpacing) {
            const Vec3 foot = highway.At(middle + place, side * kCableOffset);
            cable.push_back(foot + kUp * CableHeight(std::abs(place)));
            hangers.Paint(paint).Tube({foot - kUp, cable.back()}, 0.11f, 3);
        }
        bridge.Paint(paint).Tube(cable, 0.42f, 5);
    }
    const auto sweep = [&](const std::vector<Vec2>& profile) {
        bridge.Loft(Sweep(highway, profile, middle - kBridgeReach, middle + kBridgeReach, 20), 30);
    };
    constexpr float kEdge = kCableOffset + 0.7f;
    constexpr float kKerb = Road::kHalfWidth + 0.3f;
    // Open at the top, where the roadway and the two concrete strips lie. It takes the colour left
    // by the cable, so it has to come before the Paint below.
    sweep({{kEdge, 0.1f}, {kEdge, -2.4f}, {-kEdge, -2.4f}, {-kEdge, 0.1f}});
    bridge.Paint(kConcrete);
    sweep({{-kEdge, 0.1f}, {-kKerb, 0.1f}, {-kKerb, -0.2f}});
    sweep({{kKerb, -0.2f}, {kKerb, 0.1f}, {kEdge, 0.1f}});
    scenery.Add("Bridge", bridge.Take(), PlainMaterial(), ShadowedUpTo(2400));
    scenery.Add("Hangers", hangers.Take(), PlainMaterial(), ShadowedUpTo(300));
}

}  // namespace oncoming
