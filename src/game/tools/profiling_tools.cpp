/*
 * Switches off the race's car controllers, its whole cars or its canvases, and raises the graphics
 * quality on a key press. Both car switches go through one lookup of the game manager's two player
 * slots. Nothing here turns anything back on.
 */
#include "game/tools/profiling_tools.h"

#include "engine/input/input.h"
#include "engine/render/quality.h"
#include "game/core/game_manager.h"
#include "game/race/cars/player_manager.h"
#include "game/ui/shell/dont_destroy_canvas.h"
#include "vehicle/car/car_controller.h"

namespace oncoming {
namespace {

constexpr int kUltraQuality = 3;

// A slot without a player manager is left out, so the list holds zero to two cars.
std::vector<Object*> RaceCars() {
    std::vector<Object*> cars;
    for (const PlayerInfo* player : {&GameManager::instance->firstPlayer, &GameManager::instance->secondPlayer}) {
        if (player->playerManager) cars.push_back(&player->playerManager->GetObject());
    }
    return cars;
}

}  // namespace

void OptimizationButtons::DisableCarControllers() {
    for (const Object* car : RaceCars()) car->Require<CarController>().SetEnabled(false);
}

void OptimizationButtons::DisableCars() {
    for (Object* car : RaceCars()) car->SetActive(false);
}

void OptimizationButtons::DisableDontDestroyCanvas() {
    if (DontDestroyCanvas::instance) DontDestroyCanvas::instance->GetObject().SetActive(false);
}

void OptimizationButtons::DisableCanvasRace() {
    // Found by name, so renaming the canvas in the scene makes this do nothing.
    if (Object* canvas = Scene::FindObject("Canvas")) canvas->SetActive(false);
}

void SetUltra::Update() {
    if (!Input::KeyPressed(Key::U)) return;
    GraphicsSettings settings = Quality::Settings();
    settings.quality = kUltraQuality;
    Quality::Apply(settings);
}

}  // namespace oncoming
