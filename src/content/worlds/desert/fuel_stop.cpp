/*
 * Models a roadside station from painted boxes, lathed shapes and posters. The helpers add to one
 * builder and rely on the placement it has at the time, so the forecourt and the diner come before
 * the water tower and the signs, which move it. Posters gather in a second builder because they
 * have a material of their own.
 */
#include "content/worlds/desert/fuel_stop.h"

#include "content/worlds/scenery/posters.h"

namespace oncoming {
namespace {

constexpr Color kCream = Color::Hex(0xF0E6D0);
constexpr Color kRed = Color::Hex(0xD0301E);
constexpr Color kTeal = Color::Hex(0x2C9C98);
constexpr Color kIron = Color::Hex(0x585450);
constexpr Color kLamplight = Color::Hex(0xFFDC98);

void AddForecourt(MeshBuilder& stop) {
    // The top of the slab lies at 0.05, just above the ground level of the frame.
    stop.Paint(Color::Hex(0x8C8680)).Box({0, -0.45f, 3}, {76, 1, 38});
    stop.Paint(kCream).Box({0, 6.1f, -6}, {24, 1.3f, 12}).Paint(kRed).Box({0, 5.9f, -6}, {24.2f, 0.5f, 12.2f});
    for (const float x : {-8.0f, 0.0f, 8.0f}) {
        stop.Paint(kCream).Box({x, 2.8f, -6}, {0.5f, 5.6f, 0.5f}).Box({x, 0.15f, -6}, {1.6f, 0.3f, 7});
        for (const float z : {-8.2f, -3.8f}) {
            stop.Paint(kRed).Box({x, 1, z}, {0.7f, 1.5f, 1.1f}).Paint(kCream).Box({x, 2, z}, {0.8f, 0.6f, 1.2f});
        }
        // The strip hangs right under the canopy, whose lower edge is at 5.45. The surface is set
        // back at once so that the next parts don't take on the look of a lamp.
        stop.Paint(kLamplight).Surface(0, 4).Box({x + 2, 5.4f, -6}, {0.5f, 0.1f, 8}).Surface(0);
    }
}

void AddDiner(MeshBuilder& stop) {
    stop.Paint(kCream).Box({4, 2.4f, 13}, {32, 4.8f, 10}).Box({4, 5.8f, 8.6f}, {10, 3, 0.8f});
    stop.Paint(kTeal).Box({4, 0.5f, 13}, {32.2f, 1, 10.2f}).Box({4, 4.1f, 12.4f}, {33.4f, 0.4f, 12.4f});
    stop.Paint(kLamplight).Surface(0, 0.9f);
    for (float x = -9.5f; x < 19; x += 3.4f) stop.Panel({x, 2.3f, 7.94f}, {2.9f, 2.1f});
    // Boxes 32.1 long run right through the diner, which is 32, and stand out 0.05 at either end,
    // so each makes a window in both side walls.
    for (const float z : {10.8f, 15.2f}) stop.Box({4, 2.3f, z}, {32.1f, 2.1f, 3.2f});
    stop.Surface(0).Paint(kIron).Box({12, 5.4f, 14}, {3, 1.2f, 2});
}

void AddWaterTower(MeshBuilder& stop, const Mat4& frame) {
    stop.Place(frame).Paint(Color::Hex(0xC8C4BC)).Lathe({{0, 11}, {3.4f, 12.4f}, {3.4f, 17}}, 12);
    stop.Paint(kRed).Lathe({{3.4f, 17}, {3.8f, 17}, {0, 19}}, 12).Paint(kIron);
    for (float yaw = 0; yaw < 360; yaw += 90) {
        // Each turn adds one leg and two braces, which zigzag to the next leg at height 6 and back
        // at 12.
        stop.Place(frame * Compose({}, Euler(0, yaw, 0))).Tube({{3, -1, 3}, {2.1f, 12.4f, 2.1f}}, 0.18f, 4);
        stop.Tube({{3, 0, 3}, {-2.55f, 6, 2.55f}}, 0.09f, 3).Tube({{-2.55f, 6, 2.55f}, {2.1f, 12, 2.1f}}, 0.09f, 3);
    }
}

}  // namespace

void AddFuelStop(Scenery& scenery, const Mat4& frame) {
    MeshBuilder stop;
    MeshBuilder faces;
    AddForecourt(stop.Place(frame));
    AddDiner(stop);
    AddPoster(faces.Place(frame), Poster::Drink, {4, 5.9f, 8.1f}, 5.4f);
    AddWaterTower(stop, frame * Compose({-26, 0, 14}));

    // The sign stands across the road's line, to be read from both directions.
    for (const float yaw : {90.0f, 270.0f}) {
        // The two boards stand back to back, each filling z from -0.4 to 0 in its own frame, with
        // its poster 0.1 in front.
        const Mat4 sign = frame * Compose({24, 0, -10.5f}, Euler(0, yaw, 0));
        stop.Place(sign).Paint(kIron).Box({2.6f, 6, 0}, {0.45f, 13, 0.45f});
        stop.Paint(kRed).Box({0, 14.3f, -0.2f}, {9, 4.8f, 0.4f});
        AddPoster(faces.Place(sign), Poster::Fuel, {0, 14.3f, -0.5f}, 8.4f);
    }
    scenery.Add("FuelStop", stop.Take(), PlainMaterial(), ShadowedUpTo(1100));
    scenery.Add("FuelStopSigns", faces.Take(), MakePosterMaterial(0.6f), {{{700, nullptr}}});
}

}  // namespace oncoming
