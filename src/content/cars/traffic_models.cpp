/*
 * Builds the traffic models in two ways that meet in `BodyOf`. Everyday cars are drawn from their
 * `CarDesign` at two levels of fineness, while the bus, lorry and trailer are put together from
 * soft boxes with flat patches laid on them. Either way the shapes collect in a `Sketch`, sorted
 * by coat, and `BodyOf` turns the coats into separate meshes. Hubs are worked out apart from the
 * sketch and must be in the same space as it.
 */
#include "content/cars/traffic_models.h"

#include "content/cars/model/body_kit.h"
#include "content/cars/model/body_shell.h"
#include "content/cars/model/wheels.h"
#include "engine/render/mesh_builder.h"

namespace oncoming {
namespace {

using namespace Finishes;

constexpr float kFineness = 0.34f;
constexpr float kDistantFineness = 0.2f;
constexpr WheelSize kHeavyWheel{0.5f, 0.32f};
constexpr float kHeavyHalfWidth = 1.24f;
/// A lit lens is drawn just over the unlit one.
constexpr float kLensLift = 0.004f;

constexpr Finish kWindows{Coat::Trim, Color::Hex(0x141C26), 1, 0.2f};
constexpr Finish kCanvas{Coat::Trim, Color::Hex(0xDDDFE0), 0.3f};
constexpr Finish kSignBoard{Coat::Trim, Color::Hex(0xF0A020), 0.4f};

constexpr std::array kEverydayCars{VehicleName::Camry,        VehicleName::Golf2,     VehicleName::PorscheCayenne,
                                   VehicleName::MercedesW210, VehicleName::Selverado, VehicleName::BMWM3Touring,
                                   VehicleName::Smart,        VehicleName::FordCrown};

// Takes the sketch apart in a fixed order. The lenses and bounds are read while the sketch is
// still whole; then paint and head lamps are moved out, and whatever is left becomes the trim.
TrafficBody BodyOf(Sketch sketch, std::vector<Vec3> hubs) {
    // Glass joins the trim in the dark window finish, and its own coat is left empty so that it is
    // not drawn twice.
    sketch.Add(kWindows, std::exchange(sketch[Coat::Glass], {}));
    const auto lens = [&](Coat coat) {
        // A copy: the unlit lens stays in the sketch and ends up in the trim. The lit one is
        // pushed out along its normals so that the two surfaces do not coincide.
        MeshData mesh = sketch[coat];
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) mesh.positions[i] += mesh.normals[i] * kLensLift;
        return MakeMesh(std::move(mesh));
    };
    TrafficBody body{.stopLights = lens(Coat::TailLamp),
                     .leftBlinkers = lens(Coat::LeftIndicator),
                     .rightBlinkers = lens(Coat::RightIndicator),
                     .bounds = sketch.Merged().GetBounds(),
                     .hubs = std::move(hubs)};
    body.paint = MakeMesh(std::exchange(sketch[Coat::Paint], {}));
    body.headLamps = MakeMesh(std::exchange(sketch[Coat::HeadLamp], {}));
    body.trim = MakeMesh(sketch.Merged());
    return body;
}

std::vector<Vec3> Hubs(float radius, float halfTrack, std::initializer_list<float> axles) {
    std::vector<Vec3> hubs;
    // Left before right for each axle, in the order given. The height is the wheel's radius, so
    // the tyre just touches the ground.
    for (const float z : axles) hubs.insert(hubs.end(), {{-halfTrack, radius, z}, {halfTrack, radius, z}});
    return hubs;
}

MeshPtr UnitWheel() {
    constexpr WheelSize kUsual{0.32f, 0.21f};
    MeshData wheel = PlainWheel(kUsual, kDistantWheelSides);
    // Scales by 1 / 0.32 = 3.125, which gives a radius of 1 and a width of about 0.66. At the
    // heavy radius of 0.5 the width comes to 0.33, close to that of `kHeavyWheel`.
    wheel.Transform(Compose({}, {}, Vec3(1 / kUsual.radius)));
    return MakeMesh(std::move(wheel));
}

/// With its origin between the axles' ends, as the traffic has it.
Sketch CarSketch(const BodyShape& body) {
    Sketch sketch;
    DrawShell(body, sketch);
    DrawFittings(body, sketch);
    DrawLamps(body, sketch);
    for (const auto draw : {DrawGrille, DrawFrontBumper, DrawRearBumper}) draw(body, 0, sketch);
    Sketch centred;
    // Moves the middle between nose and tail to z = 0. `Car` has to shift the axles by the same
    // amount.
    centred.Add(sketch, Compose(-kForward * ((body.nose + body.tail) / 2)));
    return centred;
}

TrafficBody Car(VehicleName name) {
    const BodyShape body(CarDesign::Of(name), kFineness);
    // With a nose at 2.3 and a tail at -2.1 the middle is 0.1, so a front axle at 1.3 becomes a
    // hub at 1.2. Without this the wheels would sit off their arches.
    const float middle = (body.nose + body.tail) / 2;
    TrafficBody car = BodyOf(CarSketch(body), Hubs(body.design.wheelRadius, body.track / 2,
                                                   {body.frontAxle - middle, body.rearAxle - middle}));
    // The same design drawn again at the lower fineness. Just glass and paint are separated here,
    // so the lamps stay in the distant trim and have no lit versions.
    Sketch distant = CarSketch(BodyShape(body.design, kDistantFineness));
    distant.Add(kWindows, std::exchange(distant[Coat::Glass], {}));
    car.distantPaint = MakeMesh(std::exchange(distant[Coat::Paint], {}));
    car.distantTrim = MakeMesh(distant.Merged());
    return car;
}

MeshData Block(Vec3 center, Vec3 size) { return MeshBuilder().Box(center, size).Take(); }

/// A flat patch on the right side, between two values of z and of height.
MeshData OnSide(Vec2 along, Vec2 up, float lift = 0.012f) {
    // The lift keeps the patch from coinciding with the panel. A patch that overlaps another needs
    // a larger one.
    const float x = kHeavyHalfWidth + lift;
    return MeshBuilder().Quad({x, up.x, along.x}, {x, up.y, along.x}, {x, up.y, along.y}, {x, up.x, along.y}).Take();
}

/// A flat patch on the front, for a positive z, or on the back.
MeshData OnEnd(Vec3 center, Vec2 size) {
    // The panel is set 0.012 towards negative z, which is outwards at the back. For the front the
    // half turn makes it outwards there as well: a patch at z = 5.4 is drawn at 5.412.
    return MeshBuilder()
        .Place(Compose(center, Euler(0, center.z > 0 ? 180 : 0, 0)))
        .Panel({0, 0, -0.012f}, size)
        .Take();
}

std::vector<Vec3> HeavyHubs(std::initializer_list<float> axles) {
    // Gives 1.24 - 0.16 + 0.04 = 1.12, so the tyre stands about 0.04 out from the side, in front
    // of the dark arch patch at 0.012.
    return Hubs(kHeavyWheel.radius, kHeavyHalfWidth - kHeavyWheel.width / 2 + 0.04f, axles);
}

// `windscreen` holds the heights of its lower and upper edge. The bus passes 1.25 and 2.55, so the
// glass is 1.3 high about 1.9, and the mirrors hang at 2.1.
void AddHeavyNose(Sketch& sketch, float z, Vec2 windscreen) {
    sketch.Add(kWindows, OnEnd({0, (windscreen.x + windscreen.y) / 2, z}, {2.14f, windscreen.y - windscreen.x}));
    sketch.Add(kPlastic, SoftBox({0, 0.52f, z - 0.1f}, {2.5f, 0.36f, 0.36f}, 0.06f));
    sketch.AddPair(kHeadLamp, OnEnd({0.8f, 0.88f, z}, {0.36f, 0.17f}));
    sketch.AddPair(kIndicator, OnEnd({1.06f, 0.88f, z}, {0.11f, 0.17f}));
    sketch.AddPair(kPlastic, Block({kHeavyHalfWidth + 0.08f, windscreen.y - 0.45f, z - 0.2f}, {0.14f, 0.42f, 0.08f}));
}

// `z` must be negative, or the lamps would face forwards; `height` is that of the lamps.
void AddHeavyTail(Sketch& sketch, float z, float height) {
    sketch.Add(kPlastic, Block({0, 0.55f, z + 0.05f}, {2.4f, 0.16f, 0.2f}));
    sketch.AddPair(kTailLamp, OnEnd({0.78f, height, z}, {0.34f, 0.16f}));
    sketch.AddPair(kIndicator, OnEnd({1.04f, height, z}, {0.14f, 0.16f}));
}

TrafficBody Bus() {
    constexpr float kHalfLength = 5.4f;
    Sketch sketch;
    sketch.Add(kPaint, SoftBox({0, 1.72f, 0}, {2 * kHeavyHalfWidth, 2.7f, 2 * kHalfLength}, 0.15f));
    sketch.Add(kCanvas, SoftBox({0, 3.12f, -1.4f}, {1.7f, 0.26f, 3}, 0.1f));
    for (const float z : Steps(-5, 3.7f, 6)) sketch.AddPair(kWindows, OnSide({z, z + 1.35f}, {1.6f, 2.7f}));
    sketch.AddPair(kCanvas, OnSide({-5.2f, 5.2f}, {1.28f, 1.46f}));
    // Doors are on the right side alone. Their lift of 0.02 puts them over the windows and the
    // stripe, which lie at 0.012.
    for (const float z : {-0.65f, 4.0f}) sketch.Add(kGlossBlack, OnSide({z, z + 1.1f}, {0.55f, 2.7f}, 0.02f));
    // The arches are centred on the axles that are passed to `HeavyHubs` below, so the two lists
    // must change together.
    for (const float z : {3.1f, -2.9f}) sketch.AddPair(kShadow, OnSide({z - 0.6f, z + 0.6f}, {0.38f, 1.1f}));
    AddHeavyNose(sketch, kHalfLength, {1.25f, 2.55f});
    sketch.Add(kSignBoard, OnEnd({0, 2.75f, kHalfLength}, {1.5f, 0.2f}));
    sketch.Add(kWindows, OnEnd({0, 2.3f, -kHalfLength}, {2, 0.8f}));
    sketch.Add(kPlastic, OnEnd({0, 1.2f, -kHalfLength}, {1.1f, 0.6f}));
    AddHeavyTail(sketch, -kHalfLength, 1.1f);
    return BodyOf(std::move(sketch), HeavyHubs({3.1f, -2.9f}));
}

TrafficBody Lorry() {
    constexpr float kNose = 2.9f;
    Sketch sketch;
    sketch.Add(kPaint, SoftBox({0, 1.85f, kNose - 1.1f}, {2 * kHeavyHalfWidth, 2.6f, 2.2f}, 0.14f));
    // The roof piece is tilted by 18 degrees so that it slopes down towards the nose.
    sketch.Add(kPaint, SoftBox({0, 3.12f, kNose - 1.3f}, {2.3f, 0.8f, 1.7f}, 0.2f, Euler(18, 0, 0)));
    sketch.AddPair(kWindows, OnSide({kNose - 1.15f, kNose - 0.22f}, {2.05f, 2.8f}));
    sketch.AddPair(kShadow, OnSide({kNose - 1.85f, kNose - 0.65f}, {0.56f, 1.12f}));
    sketch.Add(kShadow, OnEnd({0, 1.3f, kNose}, {1.2f, 1.0f}));
    // The extra 0.01 sets the bars in front of the dark grille patch, which is lifted by the same
    // amount as they are.
    for (const float y : Steps(0.95f, 1.65f, 3)) sketch.Add(kChrome, OnEnd({0, y, kNose + 0.01f}, {1.2f, 0.05f}));
    sketch.Add(kPlastic, Block({0, 0.8f, -1}, {1.7f, 0.4f, 3.8f}));
    sketch.AddPair(kSteel, MeshBuilder().Cylinder({0.92f, 0.65f, -0.6f}, {0.92f, 0.65f, 0.6f}, 0.3f, 0.3f, 8).Take());
    AddHeavyNose(sketch, kNose, {2, 2.85f});
    AddHeavyTail(sketch, -kNose, 0.8f);
    return BodyOf(std::move(sketch), HeavyHubs({kNose - 1.25f, -1.25f, -2.35f}));
}

// Built about the middle of its own box, not in the lorry's space; `trailerOffset` makes up the
// difference.
TrafficBody Trailer() {
    constexpr float kHalfLength = 4.8f;
    Sketch sketch;
    sketch.Add(kCanvas, SoftBox({0, 2.5f, 0}, {2 * kHeavyHalfWidth, 2.7f, 2 * kHalfLength}, 0.04f));
    sketch.AddPair(kPaint, OnSide({-4.7f, 4.7f}, {1.3f, 1.9f}));
    sketch.AddPair(kPaint, OnSide({-4.7f, 4.7f}, {2.0f, 2.12f}));
    sketch.Add(kPaint, OnEnd({0, 1.6f, -kHalfLength}, {2.36f, 0.6f}));
    for (const float x : {-0.6f, 0.0f, 0.6f})
        sketch.Add(kSteel, OnEnd({x, 2.5f, -kHalfLength - 0.01f}, {0.04f, 2.55f}));
    sketch.Add(kPlastic, Block({0, 0.9f, -1.9f}, {2.0f, 0.5f, 5.8f}));
    AddHeavyTail(sketch, -kHalfLength, 0.9f);
    return BodyOf(std::move(sketch), HeavyHubs({-2.3f, -3.45f}));
}

}  // namespace

// The offset of -4.5 puts the trailer's front at 0.3 in the lorry's space, 0.4 behind the cab. Its
// underside at 1.15 clears the chassis, whose top is at 1.0. The cars keep the order of
// `kEverydayCars`.
TrafficModels MakeTrafficModels() {
    TrafficModels models{
        .bus = Bus(), .lorry = Lorry(), .trailer = Trailer(), .trailerOffset = {0, 0, -4.5f}, .wheel = UnitWheel()};
    for (const VehicleName name : kEverydayCars) models.cars.push_back(Car(name));
    return models;
}

}  // namespace oncoming
