/*
 * Builds the cabin and its driver from boxes, cylinders and tubes placed relative to the driver's
 * eye point and the cowl. DrawInterior adds front seats to the body's sketch at any level of
 * detail, and a dashboard on a detailed body. The steering wheel, driver and hand come back as
 * sketches of their own. Wheel and hand are modelled round the origin, so a caller has to place
 * them; SteeringWheelCentre gives the point for the wheel.
 */
#include "content/cars/model/body_shell.h"
#include "engine/render/mesh_builder.h"

namespace oncoming {
namespace {

using namespace Finishes;

constexpr Finish kLeather{Coat::Trim, Color::Hex(0x4A4644), 0.35f};
constexpr Finish kDial{Coat::Trim, Color::Hex(0xB8C4D0), 0.6f};
constexpr Finish kScreen{Coat::Trim, Color::Hex(0x24506E), 0.85f};
constexpr Finish kSuit{Coat::Trim, Color::Hex(0x30384A), 0.15f};
constexpr Finish kGlove{Coat::Trim, Color::Hex(0x9A5A30), 0.35f};
constexpr Finish kHelmet{Coat::Trim, Color::Hex(0xDADCE0), 0.85f};

/// From the driver's eyes to the face of the dashboard.
constexpr float kDashboardDistance = 0.68f;

void DrawDashboard(const BodyShape& body, Sketch& sketch) {
    const Vec3 eye = body.DriverEye();
    // Stopping 0.12 short of the cowl keeps some depth in the dashboard when the eyes sit far
    // forward. SteeringWheelCentre repeats this expression, so the two must change together, or
    // the wheel drifts away from the dials.
    const float face = std::min(eye.z + kDashboardDistance, body.cowl - 0.12f);
    const float top = body.BeltHeight(body.cowl) + 0.015f;
    const float width = 2 * body.BeltHalfWidth(body.cowl) - 0.05f;
    // The box is 0.04 deeper than the gap it fills, so its near side stands 0.02 in front of the
    // face. The screen, at 0.023, just clears it.
    sketch.Add(kPlastic,
               SoftBox({0, top - 0.13f, (face + body.cowl) / 2}, {width, 0.26f, body.cowl - face + 0.04f}, 0.04f));
    // The deck under the windscreen's bow would otherwise show its paint from inside.
    MeshBuilder::Points shelf;
    // The shares run from 2 to 4, so taking 3 away sweeps from one side to the other, up to 0.47
    // of the width each way.
    for (const float share : Steps(2, 4, 8))
        shelf.push_back(body.roof({body.cowl - 0.05f, (share - 3) * width * 0.47f}) - kUp * 0.012f);
    shelf.insert(shelf.end(), {{width * 0.47f, top, face + 0.05f}, {-width * 0.47f, top, face + 0.05f}});
    sketch.Add(kPlastic, MeshBuilder().Polygon(shelf).Take());

    sketch.Add(kPlastic, SoftBox({eye.x, top - 0.02f, face + 0.05f}, {0.38f, 0.15f, 0.2f}, 0.04f));
    for (const float side : {-0.075f, 0.075f}) {
        // The hood is 0.2 deep and centred 0.05 beyond the face, so its near side is at face -
        // 0.05, where the dials sit. The ring reaches 4 mm towards the driver, the dark disc 6 mm,
        // and the needle starts at 8 mm, so each shows over the last.
        const Vec3 dial{eye.x + side, top - 0.02f, face - 0.05f};
        sketch.Add(kDial, MeshBuilder().Cylinder(dial, dial - kForward * 0.004f, 0.05f, 0.05f, 12).Take());
        sketch.Add(kShadow, MeshBuilder().Cylinder(dial, dial - kForward * 0.006f, 0.044f, 0.044f, 12).Take());
        sketch.Add(
            kDial,
            MeshBuilder().Beam(dial - kForward * 0.008f, dial + Vec3(-0.028f, 0.024f, -0.008f), Vec2(0.004f)).Take());
    }
    sketch.Add(kScreen, MeshBuilder().Panel({0.04f, top - 0.08f, face - 0.023f}, {0.2f, 0.09f}).Take());
}

}  // namespace

void DrawInterior(const BodyShape& body, Sketch& sketch) {
    const Vec3 eye = body.DriverEye();
    const auto seats = [&](float z) {
        sketch.AddPair(kLeather, SoftBox({eye.x, eye.y - 0.44f, z}, {0.46f, 0.6f, 0.13f}, 0.05f, Euler(-12, 0, 0)));
        sketch.AddPair(kLeather, SoftBox({eye.x, eye.y - 0.07f, z - 0.06f}, {0.22f, 0.16f, 0.09f}, 0.04f));
    };
    seats(eye.z - 0.14f);
    if (!body.IsDetailed()) return;
    // The second row is added only if the roof reaches more than 0.05 behind it.
    if (eye.z - 0.95f > body.roofRear) seats(eye.z - 0.9f);
    DrawDashboard(body, sketch);
}

Vec3 SteeringWheelCentre(const BodyShape& body) {
    const Vec3 eye = body.DriverEye();
    return {eye.x, body.BeltHeight(body.cowl) - 0.075f,
            std::min(eye.z + kDashboardDistance, body.cowl - 0.12f) - 0.18f};
}

Sketch SteeringWheel() {
    MeshBuilder::Points rim;
    for (const float angle : Steps(0, 2 * kPi, 18))
        rim.push_back(Vec3(std::sin(angle), -std::cos(angle), 0) * kSteeringWheelRadius);
    Sketch sketch;
    sketch.Add(kRubber, MeshBuilder().Tube(rim, 0.016f, 5).Take());
    sketch.Add(kPlastic, SoftBox({}, {0.11f, 0.09f, 0.05f}, 0.02f));
    sketch.Add(kSteel, MeshBuilder()
                           .Box({}, {2 * kSteeringWheelRadius, 0.03f, 0.012f})
                           .Beam({}, -kUp * kSteeringWheelRadius, {0.03f, 0.012f})
                           .Take());
    return sketch;
}

Sketch Driver(const BodyShape& body) {
    // The camera of the first-person view is inside the helmet, and so does not see it.
    const Vec3 eye = body.DriverEye();
    Sketch sketch;
    sketch.Add(kHelmet, MeshBuilder().Ellipsoid(eye - kUp * 0.01f, {0.095f, 0.1f, 0.11f}, 8).Take());
    sketch.Add(kSuit, SoftBox(eye + Vec3(0, -0.38f, -0.02f), {0.42f, 0.5f, 0.2f}, 0.07f));
    return sketch;
}

Sketch Hand() {
    Sketch sketch;
    sketch.Add(kGlove, SoftBox({0, 0, -0.008f}, {0.055f, 0.085f, 0.07f}, 0.022f));
    sketch.Add(kSuit, MeshBuilder().Cylinder({0, -0.01f, -0.03f}, {0, -0.09f, -0.36f}, 0.028f, 0.045f, 6).Take());
    return sketch;
}

}  // namespace oncoming
