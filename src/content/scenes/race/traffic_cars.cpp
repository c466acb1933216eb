/*
 * Has the traffic's meshes made on a worker, then fills a pool with one entry for each model,
 * whose closure builds a car on an empty object. All the closures share one Stock, so meshes and
 * lamp materials exist once however many cars drive. BuildCar adds the controller first, because
 * AddUnit then appends the paint, lamps and wheels of the car, and of a lorry's trailer, to that
 * controller's lists. The front sensors come last, after the layers are set.
 */
#include "content/scenes/race/traffic_cars.h"

#include "content/cars/contact_shadow.h"
#include "content/cars/traffic_models.h"
#include "engine/base/workers.h"
#include "game/race/cars/player_manager.h"
#include "game/race/traffic/triggers.h"

namespace oncoming {
namespace {

constexpr float kMass = 500;  ///< kg, which a hit knocks about.
// Given to each entry alike, whatever its type, and not divided by the number of models.
constexpr int kEqualShare = 10;
constexpr float kLampGlow = 3;
// A car trails its record by ten metres and changes lanes only at a waypoint, so it must see a standing race car early.
constexpr Vec3 kSensorForRaceCars{1.2f, 2.4f, 42};
// Width, height and length, as above. The box starts at the nose, so it reaches 11 m ahead of the
// car.
constexpr Vec3 kSensorForTraffic{1.4f, 1.2f, 11};
/// Metres beyond which a wheel is too small to be missed.
constexpr float kWheelReach = 150;

/// What all the cars of a race share.
struct Stock {
    TrafficModels models;
    LampMaterials lamps = CarMaterials::Lamps();

    // Sets the glow once, before a car is built, since the cars use these very materials.
    explicit Stock(TrafficModels made) : models(std::move(made)) {
        for (const MaterialPtr& lamp : {lamps.head, lamps.tail, lamps.leftIndicator, lamps.rightIndicator}) {
            lamp->SetFloat("_Emission", kLampGlow);
        }
    }
};

std::vector<Color> PaintColors() {
    std::vector<Color> colors;
    for (const std::uint32_t rgb : {0xE9EAEC, 0xB9BEC5, 0x6B727C, 0x23272E, 0x1F4E9C, 0x4D8FC4, 0xA8201C, 0x6B1F2C,
                                    0x2F6B4A, 0xD9A521, 0xC9B99A}) {
        colors.push_back(Color::Hex(rgb));
    }
    return colors;
}

/// The solid, visible part of a car or of its trailer.
void AddUnit(Object& unit, const TrafficBody& body, const Stock& stock, TrafficVehicleAIController& controller) {
    unit.tag = Tags::kTraffic;
    // Stretches the box down to the road without making it longer: a body from 0.3 m to 1.5 m up
    // gets a box from 0 to 1.5 m. The contact shadow keeps the true bounds.
    const Bounds solid = body.bounds.Including({0, 0, body.bounds.Center().z});
    unit.Add<BoxCollider>(solid.Size(), solid.Center());
    AddContactShadow(unit, body.bounds);

    MeshRenderer& paint = AddMesh(unit, "Paint", body.paint, CarMaterials::Paint());
    MeshRenderer& trim = AddMesh(unit, "Trim", body.trim, CarMaterials::Trim());
    paint.shadows = trim.shadows = ShadowCasting::On;
    MeshRenderer& headLamps = AddMesh(unit, "Head lamps", body.headLamps, stock.lamps.head);
    // A body without a coarse mesh keeps its full meshes at any distance.
    if (body.distantPaint) {
        paint.simpler = {{kTrafficCoarseFrom, body.distantPaint}};
        // The coarse trim has the head lamps in their own colour.
        trim.simpler = {{kTrafficCoarseFrom, body.distantTrim}};
        headLamps.simpler = {{kTrafficCoarseFrom, nullptr}};
    }
    // Appended, not assigned: a lorry's trailer comes through here a second time, and its paint
    // and lamps join those of the cab.
    controller.bodyRenderers.emplace_back(paint);
    controller.lights.stop.emplace_back(AddMesh(unit, "Stop lights", body.stopLights, stock.lamps.tail).GetObject());
    controller.lights.leftBlinker.emplace_back(
        AddMesh(unit, "Left blinker", body.leftBlinkers, stock.lamps.leftIndicator).GetObject());
    controller.lights.rightBlinker.emplace_back(
        AddMesh(unit, "Right blinker", body.rightBlinkers, stock.lamps.rightIndicator).GetObject());

    for (const Vec3 hub : body.hubs) {
        Object& axle = *controller.allWheels.emplace_back(unit.AddChild("Hub"));
        axle.SetLocalPosition(hub);
        // The hub's height serves as the wheel's radius, so one mesh fits all sizes: a hub 0.35 m
        // up gives a scale of 0.35.
        axle.SetLocalScale(Vec3(hub.y));
        MeshRenderer& wheel = AddMesh(axle, "Wheel", stock.models.wheel, CarMaterials::Trim());
        // The half turn for the left side sits on the child, so a rotation set on the axle, which
        // the controller holds, does not undo it.
        wheel.GetObject().SetLocalEulerAngles({0, hub.x < 0 ? 180 : 0, 0});
        wheel.simpler = {{kWheelReach, nullptr}};
    }
}

void AddSensor(Object& car, float nose, Vec3 size, std::vector<std::string> tags) {
    Object& sensor = car.AddChild("Front sensor");
    sensor.SetLayer(Layers::Trigger);
    // Half the length is added so that the box begins at the nose: with a nose at 2 m and a length
    // of 42 m, the centre is at 23 m and the box spans 2 m to 44 m.
    sensor.Add<BoxCollider>(size, Vec3(0, 1, nose + size.z / 2))
        .SetTrigger(true)
        .SetExcludedLayers(MaskOf(Layers::Trigger));
    sensor.Add<Triggers>().tags = std::move(tags);
}

void BuildCar(Object& car, const TrafficBody& body, VehicleType type, const Stock& stock) {
    car.name = "Traffic car";
    // While it is kinematic, forces do not move the car, and the mass has no effect on it.
    car.Add<RigidBody>(kMass, kUp / 2.0f).isKinematic = true;
    auto& controller = car.Add<TrafficVehicleAIController>();
    controller.bodyColors = PaintColors();
    controller.blinkSideTime = 0.25f;
    AddUnit(car, body, stock, controller);
    if (type == VehicleType::truck) {
        controller.trailer = car.AddChild("Trailer");
        controller.trailer->SetLocalPosition(stock.models.trailerOffset);
        AddUnit(*controller.trailer, stock.models.trailer, stock, controller);
    }
    // Must come before the sensors, which would otherwise lose their trigger layer to this call.
    // The trailer is a child already and is included.
    car.SetLayerRecursively(Layers::Traffic);

    AddSensor(car, body.bounds.max.z, kSensorForRaceCars, {Tags::kPlayer, Tags::kBot});
    AddSensor(car, body.bounds.max.z, kSensorForTraffic, {Tags::kTraffic});
}

}  // namespace

Task<VehiclePool> PrepareTrafficCars() {
    const auto stock = std::make_shared<const Stock>(co_await RunOnWorker(MakeTrafficModels));
    VehiclePool pool;
    const auto offer = [&](VehicleType type, const TrafficBody& body) {
        // The closure outlives this coroutine, so it copies the body, the type and the shared
        // pointer, and thereby keeps the stock alive.
        pool.cars[type].push_back(
            {.car = [=](Object& car) { BuildCar(car, body, type, *stock); }, .percent = kEqualShare});
    };
    for (const TrafficBody& body : stock->models.cars) offer(VehicleType::passenger, body);
    // The trailer has no entry of its own, as BuildCar hangs it behind each truck.
    offer(VehicleType::truck, stock->models.lorry);
    offer(VehicleType::bus, stock->models.bus);
    co_return pool;
}

}  // namespace oncoming
