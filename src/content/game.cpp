/*
 * Brings the game up and takes it down. The members are built first, in the order of their
 * declaration: the run scope, the services, then the shared data. The constructor's body then
 * registers the cars and the scenes, and only after that loads the start-up scene by name.
 */
#include "content/game.h"

#include "content/cars/car_assets.h"
#include "content/data/game_data.h"
#include "content/scenes/legacy/livery_demo_scene.h"
#include "content/scenes/legacy/location_map_scene.h"
#include "content/scenes/legacy/loot_box_scene.h"
#include "content/scenes/legacy/vinyl_editor_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/online/enter_exit_scene.h"
#include "content/scenes/online/free_drive_scenes.h"
#include "content/scenes/online/older_lobby_scenes.h"
#include "content/scenes/race/race_scene.h"
#include "content/scenes/startup_scene.h"
#include "game/core/scenes.h"
#include "game/online/free_drive/free_drive_net_manager.h"

namespace oncoming {
namespace {

constexpr char kStartUpScene[] = "StartUp";

// Registering stores a builder under a name and must come before any `Scene::Load` of that name.
void RegisterScenes() {
    // The menu comes first: its build index is known to the game.
    Scene::Register(NameOf(Scenes::NetTest_Launcher), PrepareMenuScene);
    Scene::Register(kStartUpScene, BuildStartUpScene);
    Scene::Register("LootBox", BuildLootBoxScene);
    // The lambda puts off `PrepareRaceScene` until the scene is wanted, and fixes its arguments.
    Scene::Register(NameOf(Scenes::LocationPerformanceTest), [] { return PrepareRaceScene(Place::Name::Coast, 0); });
    Scene::Register(NameOf(Scenes::LocationPerformanceTestDesert),
                    [] { return PrepareRaceScene(Place::Name::Desert, 1); });
    // Here the call happens at once, and what it returns is registered as the builder. The number
    // tells the two lobbies apart.
    Scene::Register(NameOf(Scenes::LocationSwitcherTest), FreeDriveLobbyScene(0));
    Scene::Register("FreeDriveEnterExitLobby", FreeDriveLobbyScene(1));
    Scene::Register(NameOf(Scenes::FreeDriveTest), PrepareFreeDriveScene);
    Scene::Register(kEnterExitScene, PrepareEnterExitScene);
    Scene::Register("LocationMap", BuildLocationMapScene);
    RegisterOlderLobbyScenes();
    Scene::Register("LiveryDemo", BuildLiveryDemoScene);
    Scene::Register("VinylEditor", BuildVinylEditorScene);
}

}  // namespace

Game::Game(Engine& engine) : services_(engine.frameBegan), data_(std::make_unique<GameData>()) {
    RegisterCars();
    RegisterScenes();
    Scene::Load(kStartUpScene);
}

// The scenes go first, while the data and the services that they use are still there.
Game::~Game() { Scene::Shutdown(); }

}  // namespace oncoming
