/*
 * Fades the menu's panels and launches the game modes. Each start first writes the type and mode
 * into `GameManager`, and then either loads a scene behind the loading screen or hands over to
 * `lobbyManager`. While the lobby works, the waiting icon replaces the main buttons. `Awake` must
 * have run before a start that uses the lobby, because an unassigned one is looked up there.
 */
#include "game/ui/menu/main_menu_ui_controller.h"

#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/core/scenes.h"
#include "game/core/startup/loading_screen_controller.h"
#include "game/ui/shell/main_back_btn_controller.h"
#include "game/ui/shell/upper_panel_controller.h"
#include "services/rooms/scene/network.h"

namespace oncoming {
namespace {

constexpr float kFadeSeconds = 0.15f;

void Fade(const Ref<CanvasGroup>& group, bool show) { Extensions::SetActiveAlpha(group, show, kFadeSeconds); }

void Swap(const Ref<CanvasGroup>& from, const Ref<CanvasGroup>& to) {
    // The fade-in is the callback of the fade-out, so the two panels do not start fading together.
    // `to` is captured by value because the reference parameter may no longer be valid when the
    // callback runs.
    Extensions::SetActiveAlpha(from, false, kFadeSeconds, [to] { Fade(to, true); });
}

void SetMode(GameType type, RaceMode mode) {
    GameManager::GamePlayType = type;
    GameManager::GameRaceMode = mode;
}

void LoadBehindLoadingScreen(const std::string& sceneName) {
    LoadingScreenController::activateEvent.Invoke(true, [sceneName] { Scene::Load(sceneName); });
}

}  // namespace

void MainMenuUIController::Awake() {
    if (!lobbyManager) lobbyManager = Scene::Find<RaceLobby>();
    instance = this;
}

void MainMenuUIController::LoadGarage() { Swap(mainPanelBtnsPanelCG, garagePanelBtnsPanelCG); }

void MainMenuUIController::LoadMainPanel() { Swap(garagePanelBtnsPanelCG, mainPanelBtnsPanelCG); }

void MainMenuUIController::ActivateMainPanel(bool show) { Fade(mainPanelCG, show); }

void MainMenuUIController::ActivateProfilePanel(bool show) { Fade(profilePanelCG, show); }

void MainMenuUIController::ActivateLobbyPanel(bool show) { Fade(lobbyPanelCG, show); }

void MainMenuUIController::ActivateChooseModePanel(bool show) {
    Fade(chooseModePanel, show);
    // `StartSurviveGame` selects no behaviour of its own and runs with the one already in force,
    // such as the one set here.
    if (show) GameManager::ChangeTypeOfControllerForVeicles(GameManager::kRaceBehaviour);
}

void MainMenuUIController::ActivateMainBG(bool show) {
    Image& image = *mainBG;
    // Without this, an earlier hide could finish after a new show and switch the image off again
    // in its completion.
    Tween::CancelAll(image);
    if (show) image.GetObject().SetActive(true);
    // Starting from the current alpha avoids a jump when a fade is reversed midway: an image
    // caught at 0.4 and shown again goes from 0.4 to 1. When hiding, the object stays active until
    // the fade is complete.
    Tween::Value(image, image.color.a, show ? 1 : 0, kFadeSeconds, [&image](float alpha) {
        image.color.a = alpha;
    }).OnComplete([&image, show] { image.GetObject().SetActive(show); });
}

void MainMenuUIController::PrepairingUIConnect(bool condition) {
    waitIconGo->SetActive(!condition);
    mainPanelBtnsPanelCG->GetObject().SetActive(condition);
}

void MainMenuUIController::LoadScene(const std::string& sceneName) {
    LoadBehindLoadingScreen(sceneName);
    UpperPanelController::activateEvent.Invoke(false);
}

void MainMenuUIController::StartFreeDrive() {
    SetMode(GameType::multyplayer, RaceMode::freeDrive);
    GameManager::ChangeTypeOfControllerForVeicles(GameManager::kFreeDriveBehaviour);
    LoadBehindLoadingScreen(NameOf(Scenes::LocationSwitcherTest));
}

void MainMenuUIController::StartSinglePlayGame() {
    SetMode(GameType::gameWithBot, RaceMode::standart);
    GameManager::ChangeTypeOfControllerForVeicles(GameManager::kRaceBehaviour);
    lobbyManager->StartGameWithBot();
    PrepairingUIConnect(false);
}

void MainMenuUIController::StartSurviveGame() {
    SetMode(GameType::multyplayer, RaceMode::survival);
    lobbyManager->Connect();
    PrepairingUIConnect(false);
}

void MainMenuUIController::StartMultyPlayerGame() {
    SetMode(GameType::multyplayer, RaceMode::standart);
    GameManager::ChangeTypeOfControllerForVeicles(GameManager::kRaceBehaviour);
    // With a connection already up there is nothing to wait for, so the lobby's main panel opens
    // directly and the back entry's callback closes it.
    if (Network::IsConnected()) {
        lobbyManager->ActivateLobbyUIMainPanel(true);
        lobbyManager->ActivateLobbyUIPanel(false);
        MainBackBTNController::AddNewPanel(this, [this] { lobbyManager->ActivateLobbyUIMainPanel(false); });
        return;
    }
    lobbyManager->Connect();
    PrepairingUIConnect(false);
    ActivateChooseModePanel(false);
}

void MainMenuUIController::Disconnect() {
    Log::Debug("Я отключаюсь!");
    Network::Disconnect();
    lobbyManager->attemptToConnect = false;
    // The menu is reloaded below, so the lobby need not load it as well in answer to the
    // disconnect.
    lobbyManager->justDisconnect = true;
    UpperPanelController::activateEvent.Invoke(true);
    Scene::Load(Scene::ActiveName());
}

}  // namespace oncoming
