// The main menu: its panels, and the start of each game mode.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "game/ui/menu/race_lobby.h"

namespace oncoming {

class MainMenuUIController : public Component {
public:
    static inline PerRun<Ref<MainMenuUIController>> instance;

    Ref<CanvasGroup> mainPanelCG;
    Ref<CanvasGroup> profilePanelCG;
    Ref<CanvasGroup> lobbyPanelCG;
    Ref<CanvasGroup> chooseModePanel;
    Ref<Image> mainBG;
    Ref<Object> waitIconGo;
    Ref<CanvasGroup> mainPanelBtnsPanelCG;
    Ref<CanvasGroup> garagePanelBtnsPanelCG;
    /// The scene's own, if left empty.
    Ref<RaceLobby> lobbyManager;

    void LoadGarage();
    void LoadMainPanel();
    void ActivateMainPanel(bool show);
    void ActivateProfilePanel(bool show);
    void ActivateLobbyPanel(bool show);
    void ActivateChooseModePanel(bool show);
    void ActivateMainBG(bool show);
    /// False swaps the main buttons for the waiting icon.
    void PrepairingUIConnect(bool condition);

    void LoadGamePlay() { LoadScene("MainTestScene"); }
    void LoadScene(const std::string& sceneName);

    void StartFreeDrive();
    void StartSinglePlayGame();
    void StartSurviveGame();
    void StartMultyPlayerGame();
    /// Leaves online play by loading the menu afresh.
    void Disconnect();

private:
    void Awake() override;
};

}  // namespace oncoming
