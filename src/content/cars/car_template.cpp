/*
 * Builds a car in two stages: the heavy part, the meshes of a model, is made once, and the light
 * part, the tree of objects, is made anew for a car. MakeCarTemplate holds the meshes in a
 * CarModel and returns a function that runs BuildCar on the object it is given. BuildCar hangs
 * body, cockpit, tuning markers and wheels on that object, then the running gear and shadows. One
 * RunningGear value travels through these steps: AddBody takes its lamp materials, AddWheel's
 * results fill its wheel models, and AddRunningGear needs both in place.
 */
#include "content/cars/car_template.h"

#include "content/cars/car_meshes.h"
#include "content/cars/contact_shadow.h"
#include "content/cars/model/body_kit.h"
#include "content/cars/model/body_shell.h"
#include "content/cars/model/wheels.h"
#include "content/cars/racing_gear.h"
#include "content/data/car_table.h"
#include "content/data/game_data.h"
#include "game/core/scenes.h"
#include "game/garage/car/vehicle_garage_blank.h"
#include "game/race/effects/character_hands_ik.h"
#include "game/race/effects/fake_shadow.h"
#include "vehicle/effects/cabin_wheel.h"

namespace oncoming {
namespace {

constexpr float kSteeringColumnRake = 18;

void DrawBody(const BodyShape& body, Sketch& sketch) {
    DrawShell(body, sketch);
    DrawFittings(body, sketch);
    DrawLamps(body, sketch);
    DrawInterior(body, sketch);
}

// Draws just the shell, at a quarter of the full fineness and without fittings, lamps or interior,
// since nobody sees more of this mesh than its shadow.
MeshPtr ShadowCaster(const CarDesign& design) {
    const BodyShape body(design, 0.25f);
    Sketch sketch;
    DrawShell(body, sketch);
    sketch[Coat::Paint].Append(sketch[Coat::Glass]);
    return MakeMesh(sketch.Merged());
}

/// What all cars of one model share.
struct CarModel {
    VehicleName name;
    // The members from here on are initialised in the order of their declaration, and the later
    // ones read `design`, `body` and `wheel`. Moving one above what it reads would build it from
    // something that does not exist yet.
    const CarDesign& design = CarDesign::Of(name);
    BodyShape body{design, 1};
    WheelSize wheel{design.wheelRadius, body.tyreWidth};
    CoatMeshes coats{design, DrawBody};
    MeshPtr shadow = ShadowCaster(design);
    // The second mesh of the pair is the distant one, with its own number of sides.
    MeshPair tyre{MakeMesh(Tyre(wheel, kWheelSides)), MakeMesh(Tyre(wheel, kDistantWheelSides).Blended(0.6f))};
    // The flag is true for a modern six, but false for a modern four and for an older eight.
    MeshPair brake{MakeMesh(Brake(wheel, design.era == Era::Modern && design.cylinders > 4))};
    MeshPair steeringWheel{MakeMesh(SteeringWheel().Merged())};
    MeshPair driver{MakeMesh(Driver(body).Merged())};
    MeshPair hand{MakeMesh(Hand().Merged())};
};

void AddBody(Object& car, const CarModel& model, const LampMaterials& lamps, VehicleGarageBlank& blank) {
    Object& body = car.AddChild("Body");
    const std::tuple<Coat, const char*, MaterialPtr> coats[] = {
        {Coat::Paint, "Paint", CarMaterials::Paint()},
        {Coat::Trim, "Trim", CarMaterials::Trim()},
        {Coat::Glass, "Glass", CarMaterials::Glass()},
        {Coat::HeadLamp, "Head lamps", lamps.head},
        {Coat::TailLamp, "Tail lamps", lamps.tail},
        {Coat::ReverseLamp, "Reversing lamps", lamps.reverse},
        {Coat::LeftIndicator, "Left indicators", lamps.leftIndicator},
        {Coat::RightIndicator, "Right indicators", lamps.rightIndicator},
    };
    // The renderers are recorded in the blank as they are made. The shadow caster below is left
    // out of that list.
    for (const auto& [coat, name, material] : coats)
        blank.renderers.emplace_back(model.coats[coat].AddTo(body, name, material));
    AddMesh(body, "Shadow caster", model.shadow, CarMaterials::Trim()).shadows = ShadowCasting::Only;
}

void AddCockpit(Object& car, const CarModel& model) {
    Object& column = car.AddChild("Steering column");
    column.SetLocalPosition(SteeringWheelCentre(model.body));
    // The rake sits on the column and not on the wheel, so the wheel under it starts with no
    // rotation of its own.
    column.SetLocalEulerAngles({kSteeringColumnRake, 0, 0});
    Object& wheel = model.steeringWheel.AddTo(column, "Steering wheel", CarMaterials::Trim()).GetObject();
    Object& driver = model.driver.AddTo(car, "Driver", CarMaterials::Trim()).GetObject();
    wheel.Add<CabinWheel>();
    auto& hands = driver.Add<CharacterHandsIK>();
    for (const float side : {-1.0f, 1.0f}) {
        Object& spot = wheel.AddChild(side < 0 ? "Left grip" : "Right grip");
        // Both grips lie above the hub. For the left one, a side of -1 turns the arm by -22
        // degrees and then reverses it, which gives about (-0.93, 0.37) times the radius; the
        // right one gets (0.93, 0.37).
        spot.SetLocalPosition(Euler(0, 0, side * 22) * kRight * (side * kSteeringWheelRadius));
        // The first angle takes the column's rake back out of the grip.
        spot.SetLocalEulerAngles({-kSteeringColumnRake, side * -6, side * 15});
        Object& hand =
            model.hand.AddTo(driver, side < 0 ? "Left hand" : "Right hand", CarMaterials::Trim()).GetObject();
        // The spots are children of the wheel and turn with it, while the hands belong to the
        // driver. So the hand is given the spot's pose in the scene, which must be set by now.
        hand.SetPose(spot.Position(), spot.Rotation());
        (side < 0 ? hands.leftHand : hands.rightHand) = hand;
        (side < 0 ? hands.leftHandSteeringSpot : hands.rightHandSteeringSpot) = spot;
    }
}

/// The meshes face right, so those of the left wheels are turned round inside their hub.
Object& AddWheel(Object& car, const CarModel& model, Vec3 hub, VehicleWheelsInfo& info) {
    const Quat outward = Euler(0, hub.x < 0 ? 180 : 0, 0);
    VehicleWheelsInfo::Wheel& wheel = info.wheels.emplace_back();
    wheel.wheelObject = car.AddChild("Wheel");
    wheel.wheelObject->SetLocalPosition(hub);
    wheel.tire = model.tyre.AddTo(*wheel.wheelObject, "Tyre", CarMaterials::Trim());
    wheel.tire->GetObject().SetLocalRotation(outward);
    wheel.tire->shadows = ShadowCasting::On;
    wheel.disk = wheel.wheelObject->AddChild("Rim");
    wheel.disk->SetLocalRotation(outward);

    // The brake hangs from the car and not from the wheel, so it does not inherit the wheel's
    // spin. Its controller is given the wheel as its target instead.
    Object& support = car.AddChild("Brake");
    support.SetLocalPosition(hub);
    // On the left the brake is turned about the car's long axis, unlike the tyre and rim. That
    // makes it face left but keeps the caliper on the same side of the axle, front or rear.
    model.brake.AddTo(support, "Disc and caliper", CarMaterials::Trim())
        .GetObject()
        .SetLocalRotation(Euler(0, 0, hub.x < 0 ? 180 : 0));
    wheel.support = support.Add<SupportController>();
    wheel.support->targetWheel = wheel.wheelObject;
    return *wheel.wheelObject;
}

// Needs `blank.detailParent`, which BuildCar sets first. The rims get four markers, one at each
// wheel.
void CreateTuningPoints(const BodyShape& body, VehicleGarageBlank& blank) {
    Object& markers = blank.detailParent->AddChild("Tuning points");
    for (const ModelDetail slot : EnumValues<ModelDetail>()) {
        if (slot == ModelDetail::None) continue;
        for (const Vec3 place : TuningPoints(body, slot)) {
            blank.tuningPoints[slot].emplace_back(markers.AddChild(NameOf(slot)))->SetLocalPosition(place);
        }
    }
}

void BuildCar(Object& car, const CarModel& model) {
    car.name = NameOf(model.name);
    auto& wheels = car.Add<VehicleWheelsInfo>();
    auto& blank = car.Add<VehicleGarageBlank>();
    blank.vehicleName = model.name;
    blank.vehiclePaintData = GameData::Get().paints;
    blank.BodykitMaterial = CarMaterials::Paint();
    blank.diskMaterial = CarMaterials::Rim();
    blank.detailParent = car.AddChild("Kit");

    RunningGear gear = RunningGearOf(model.name);
    AddBody(car, model, gear.lamps, blank);
    AddCockpit(car, model);
    CreateTuningPoints(model.body, blank);
    // Goes through the hubs in the order front left, front right, rear left, rear right. The wheel
    // models and the entries of `wheels.wheels` both end up in that order.
    std::ranges::transform(model.body.Hubs(), gear.wheelModels.begin(),
                           [&](Vec3 hub) { return Ref<Object>(AddWheel(car, model, hub, wheels)); });
    AddRunningGear(car, gear);
    // Colliders and wheels are matched by position alone. AddRunningGear must therefore have run,
    // and must make the colliders in the order of the hubs and no more of them than there are
    // wheels.
    for (auto wheel = wheels.wheels.begin(); WheelCollider * collider : car.GetAllInChildren<WheelCollider>()) {
        wheel->collider = wheel->support->physicsWheelCollider = collider;
        ++wheel;
    }

    auto& shadow = AddContactShadow(car, gear.body).GetObject().Add<FakeShadow>();
    blank.suspensionChanged.AddListener(&shadow, &FakeShadow::UpdateShadowBake);
    if (!InMenuScene()) AddRacingGear(car, gear);
}

}  // namespace

RunningGear RunningGearOf(VehicleName name) {
    using enum CarSounds::EngineKind;
    const CarDesign& design = CarDesign::Of(name);
    const BodyShape body(design, 1);
    // The box reaches from the floor of the body, not from the ground, up to the roof. Cylinder
    // counts are rounded up to the next engine kind: 5 counts as Six, and 8 or 12 as Eight.
    return {.mass = CarTable::Get().cars.at(name).stock.weight,
            .body = {{-body.halfWidth, design.clearance, body.tail}, {body.halfWidth, design.size.y, body.nose}},
            .wheelbase = design.wheelbase,
            .track = body.track,
            .wheelRadius = design.wheelRadius,
            .wheelWidth = body.tyreWidth,
            .drivenAxle = design.drive,
            .engine = design.cylinders <= 4   ? Four
                      : design.cylinders <= 6 ? Six
                                              : Eight,
            .lamps = CarMaterials::Lamps(),
            .exhausts = ExhaustTips(body),
            .driverEye = body.DriverEye()};
}

Template MakeCarTemplate(VehicleName name) {
    // Copies of the function share one CarModel, which lives as long as the last of them. It is
    // const because cars made at different times read the same meshes.
    return [model = std::shared_ptr<const CarModel>(new CarModel{name})](Object& car) { BuildCar(car, *model); };
}

}  // namespace oncoming
