/*
 * Extends the shared free-drive map with parked cars and players who start on foot. Preparation
 * registers the pedestrian and loads the place and the car models, which may take time; the
 * returned template then builds the scene in one go. The map's initializer is told whom to spawn,
 * where, and which cars are parked, and a manager switches between walking and driving controls.
 */
#include "content/scenes/online/enter_exit_scene.h"

#include "content/people/pedestrian.h"
#include "content/scenes/online/free_drive_scenes.h"
#include "content/screens/online/chat_panel.h"
#include "game/garage/car/load_manager.h"
#include "game/garage/car/vehicle_garage_blank.h"
#include "game/online/cars/network_vehicle_sync.h"
#include "game/online/legacy/enter_exit_network.h"
#include "vehicle/camera/chase_camera.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr int kParkedCars = 4;
/// Between the models that are parked, in the catalogue.
constexpr int kModelStep = 7;
constexpr float kStickSize = 180;

// The model runs first, because the Require calls below expect components that it has added. The
// index gives each car's network view a name of its own, from "Parked car 0" to "Parked car 3".
void BuildParkedCar(Object& car, const Template& model, int index) {
    model(car);
    auto& view = car.Require<NetworkView>();
    view.JoinScene(fmt::format("Parked car {}", index));
    view.transferable = true;
    // It is nobody's own car, so it must not call the camera.
    car.Require<PlayerManager>().SetEnabled(false);
    car.Add<Kirv_EnterExitVehicle>().driverFigure = car.Find("Driver");
    car.Add<Kirv_NetVehicle>().driverName = car.Require<NetworkVehicleSync>().nicknameText;
}

void AddOnFoot(Object& scene, const FreeDriveMap& map) {
    auto& manager = scene.AddChild("On foot").Add<Kirv_EnterExitManager>();
    // The foot camera shares the chase camera's object, so the map with its chase rig must already
    // be in the scene. The search includes inactive objects and its result is used without a
    // check.
    manager.footCamera = scene.GetInChildren<ChaseCamera>(Inactive::Include)->GetObject().Add<FootCamera>();
    manager.drivingControls = map.hud.panel;
    // The map and the emotes follow a player's own car.
    map.hud.underMap->Child(0).SetActive(false);

    const Piece walking = Overlap(Stick(kStickSize).At(Corner::BottomLeft))
                              .With<CanvasGroup>()
                              .With<CharacterMobileMovementUI>([](CharacterMobileMovementUI& controls) {
                                  controls.stick = controls.GetObject().GetInChildren<Joystick>(Inactive::Include);
                              })
                              .Into(manager.walkingControls);
    // Both buttons call the same GetInOrOut and start hidden; the manager gets a reference to
    // each.
    const auto door = [&manager](Piece button, Ref<Object>& field) {
        return button.At(Corner::Bottom).OnClick(manager, &Kirv_EnterExitManager::GetInOrOut).Into(field).Hidden();
    };
    Overlap(walking, door(MainButton("on_foot.get_in", "car"), manager.getInButton),
            door(QuietButton("on_foot.get_out", "walk"), manager.getOutButton), ChatPanel().At(Corner::TopLeft))
        .Pad(kMargin)
        .AddTo(*map.safeArea);
}

}  // namespace

Task<Template> PrepareEnterExitScene() {
    Network::RegisterTemplate(kPedestrianPath, BuildPedestrian);
    const Place place = co_await PreparePlace(Place::Name::City);
    std::vector<AssetHandle<Template>> models;
    // Takes the models at 0, 7, 14 and 21, so VehicleName needs at least 22 values, or at()
    // throws.
    for (int i = 0; i < kParkedCars; ++i) {
        models.push_back(co_await LoadManager::LoadVehicleBlank(EnumValues<VehicleName>().at(i * kModelStep)));
    }

    // Captures copies of the place and of the handles, since the coroutine's own variables are
    // gone by the time the template runs.
    co_return [place, models](Object& scene) {
        const FreeDriveMap map = BuildFreeDriveMap(scene, place);
        map.initializer->player = kPedestrianPath;
        // The map made one spawn point for each of the place's spots. The first four stay, and
        // they are the same spots that the cars take below.
        map.initializer->spawnPoints.resize(kParkedCars);
        for (int i = 0; i < kParkedCars; ++i) {
            const RoadSpot& spot = place.spawnPoints.at(i);
            Object& car = scene.Instantiate([&](Object& made) { BuildParkedCar(made, *models[i], i); }, spot.position,
                                            spot.rotation);
            map.initializer->parkedCars.emplace_back(car.Require<VehicleGarageBlank>());
        }
        AddOnFoot(scene, map);
    };
}

}  // namespace oncoming
