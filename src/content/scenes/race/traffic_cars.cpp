#include "content/scenes/race/traffic_cars.h"

#include "content/cars/contact_shadow.h"
#include "content/cars/traffic/heavy_vehicles.h"
#include "engine/base/workers.h"
#include "game/race/cars/player_manager.h"
#include "game/race/traffic/triggers.h"

namespace oncoming {
namespace {

constexpr float kWreckMass = 500;
constexpr Vec3 kSensor{1.4f, 1.2f, 11};
/// Metres beyond which a wheel is too small to be missed.
constexpr float kWheelReach = 150;

struct Model {
    VehicleType type;
    int percent;
    TrafficBody body;
    std::optional<TrafficBody> trailer;
};

/// What every model is made with.
struct Stock {
    MeshPtr wheel = MakeTrafficWheel();
    MaterialPtr paint = Material::Lit(kWhite, 0.75f);
    MaterialPtr trim = Material::Lit(kWhite);

    Stock() { trim->EnableKeyword("_VERTEX_SURFACE"); }
};

std::vector<Model> MakeModels() {
    using enum VehicleType;
    return {{passenger, 15, MakeVan()}, {truck, 100, MakeLorry(), MakeTrailer()}, {bus, 100, MakeCoach()}};
}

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
    const Bounds solid = body.bounds.Including({0, 0, body.bounds.Center().z});
    unit.Add<BoxCollider>(solid.Size(), solid.Center());
    AddContactShadow(unit, body.bounds);

    MeshRenderer& paint = AddMesh(unit, "Paint", body.paint, stock.paint);
    MeshRenderer& trim = AddMesh(unit, "Trim", body.trim, stock.trim);
    paint.shadows = trim.shadows = ShadowCasting::On;
    controller.bodyRenderers.emplace_back(paint);
    controller.lights.stop.emplace_back(AddMesh(unit, "Stop lights", body.stopLights, stock.trim).GetObject());
    controller.lights.leftBlinker.emplace_back(AddMesh(unit, "Left blinker", body.leftBlinker, stock.trim).GetObject());
    controller.lights.rightBlinker.emplace_back(
        AddMesh(unit, "Right blinker", body.rightBlinker, stock.trim).GetObject());

    for (const Vec3 hub : body.hubs) {
        MeshRenderer& wheel = AddMesh(unit, "Wheel", stock.wheel, stock.trim);
        wheel.simpler = {{kWheelReach, nullptr}};
        wheel.GetObject().SetLocalPosition(hub);
        wheel.GetObject().SetLocalScale(Vec3(hub.y));
        controller.allWheels.emplace_back(wheel.GetObject());
    }
}

void BuildCar(Object& car, const Model& model, const Stock& stock) {
    car.name = "Traffic car";
    car.Add<RigidBody>(kWreckMass, kUp / 2.0f).isKinematic = true;
    auto& controller = car.Add<TrafficVehicleAIController>();
    controller.bodyColors = PaintColors();
    controller.blinkSideTime = 0.25f;
    AddUnit(car, model.body, stock, controller);
    if (model.trailer) {
        controller.trailer = car.AddChild("Trailer");
        AddUnit(*controller.trailer, *model.trailer, stock, controller);
    }
    car.SetLayerRecursively(Layers::Traffic);

    Object& sensor = car.AddChild("Front sensor");
    sensor.SetLayer(Layers::Trigger);
    sensor.Add<BoxCollider>(kSensor, Vec3(0, 1, model.body.bounds.max.z + kSensor.z / 2)).SetTrigger(true);
    sensor.Add<Triggers>().tags = {Tags::kPlayer, Tags::kBot, Tags::kTraffic};
}

}  // namespace

Task<VehiclePool> PrepareTrafficCars() {
    const Stock stock;
    VehiclePool pool;
    for (const Model& model : co_await RunOnWorker(MakeModels)) {
        pool.cars[model.type].push_back({[=](Object& car) { BuildCar(car, model, stock); }, model.percent});
    }
    co_return pool;
}

}  // namespace oncoming
