/*
 * Awake sets the mode and the driving behaviour, and Begin runs the spawn and lifts the loading
 * screen after it. Spawn picks a point and then takes one of two ways: a person on foot beside it,
 * or the chosen car built on it. Just the second way sets firstPlayer and raises
 * eventFirstPlayerIsReady.
 */
#include "game/online/free_drive/free_drive_player_initialize_manager.h"

#include "engine/base/failure.h"
#include "engine/base/random.h"
#include "game/core/game_analytics.h"
#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/core/player/data_base.h"
#include "game/core/startup/loading_screen_controller.h"
#include "game/garage/car/load_manager.h"
#include "game/garage/car/vehicle_garage_blank.h"
#include "game/ui/shell/upper_panel_controller.h"
#include "services/rooms/scene/network.h"
#include "vehicle/on_foot/enter_exit.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {
namespace {

// Metres.
constexpr float kRoomForACar = 6;
constexpr float kBesideACar = 1.5f;

// Compares the spot with the cars found in the scene, whoever owns them; at exactly 6 m it counts
// as free.
bool IsTaken(const Ref<Object>& spot) {
    return std::ranges::any_of(Scene::FindAll<CarController>(), [&](const CarController* car) {
        return glm::distance(car->GetObject().Position(), spot->Position()) < kRoomForACar;
    });
}

}  // namespace

void FreeDrivePlayerInitializeManager::Awake() {
    GlobalEventsManager::onLocationLoad.Invoke();
    // Whatever led here, this is free drive.
    GameManager::GameRaceMode = RaceMode::freeDrive;
    GameManager::ChangeTypeOfControllerForVeicles(GameManager::kFreeDriveBehaviour);
    VehicleSettings::preset = static_cast<BehaviourPreset>(static_cast<int>(GameManager::CurrentBehaviour));
}

/// The loading screen lifts itself after every load, but there is nothing to see without the player.
void FreeDrivePlayerInitializeManager::OnSceneLoaded(int) { LoadingScreenController::activateEvent.Invoke(true, {}); }

Task<> FreeDrivePlayerInitializeManager::Begin() {
    UpperPanelController::activateEvent.Invoke(false);
    try {
        co_await Spawn();
    } catch (...) {
        // A failed spawn is reported and goes no further, so that the line below can still lift
        // the loading screen. If another scene is loading by then, the screen stays.
        ReportFailure(std::current_exception(), "entering free drive");
    }
    if (!Scene::IsLoading()) LoadingScreenController::activateEvent.Invoke(false, {});
}

Task<> FreeDrivePlayerInitializeManager::Spawn() {
    // The cars of those who were here first arrive in the next frame.
    co_await NextFrame();
    // One wait could resume before those cars are in place, and IsTaken would miss them.
    co_await NextFrame();
    const Object& spot = ChooseSpawnPoint();
    // Not awaited: the parked cars can go on assembling while the player is placed.
    for (const Ref<VehicleGarageBlank>& parked : parkedCars) parked->InitDefaultAssembly();
    if (!player.empty()) co_return SpawnPlayer(spot);

    const Ref<PlayerManager> car = co_await CreatePlayerVehicle(spot.Position(), spot.Rotation());
    if (GameManager::instance) {
        // Set before the event, so that its listeners find the car.
        GameManager::instance->firstPlayer.playerManager = car;
        eventFirstPlayerIsReady.Invoke();
    } else {
        Log::Warning("FreeDrivePlayerInitializeManager: there is no GameManager.instance");
    }
    GameAnalytics::LogEvent("Free_Drive_Loaded");
}

void FreeDrivePlayerInitializeManager::SpawnPlayer(const Object& spawn) const {
    const Object& person =
        Network::Instantiate(player, spawn.Position() + spawn.Right() * kBesideACar, spawn.Rotation());
    Kirv_EnterExitManager::Instance().activePlayer = person.Require<Kirv_EnterExitPlayer>();
}

const Object& FreeDrivePlayerInitializeManager::ChooseSpawnPoint() const {
    std::vector<Ref<Object>> vacant = spawnPoints;
    std::erase_if(vacant, IsTaken);
    // With three spots and a car 4 m from the first, the draw is between the other two. When all
    // are taken it is among all three again, so spawnPoints itself must not be empty.
    return *Random().Pick(vacant.empty() ? spawnPoints : vacant);
}

Task<Ref<PlayerManager>> FreeDrivePlayerInitializeManager::CreatePlayerVehicle(Vec3 position, Quat rotation) {
    const VehicleName model = DataBase::playerMainData.choosedVehicle.Value();
    // The handle is kept to the end of the routine, past the instantiation and the assembly.
    const AssetHandle<Template> loaded = co_await LoadManager::LoadVehicleBlank(model);
    const Ref<Object> car = Network::Instantiate(LoadManager::NetworkPath(model), position, rotation);
    // Awaited, so that the caller gets the car, and announces the player as ready, only once it is
    // assembled.
    co_await car->Require<VehicleGarageBlank>().InitDefaultAssembly();
    co_return car->Require<PlayerManager>();
}

}  // namespace oncoming
