/*
 * Asks for a connection check as soon as the panel is shown, then at a fixed interval, and at once
 * when the button is pressed.
 */
#include "game/ui/shell/panel_no_internet.h"

#include "engine/platform/application.h"

namespace oncoming {

void PanelNoInternet::Awake() {
    buttonCheckAgain->onClick.AddListener(this, &PanelNoInternet::DisableButtonCheckAgain);
    buttonQuit->onClick.AddListener(this, Application::Quit);
}

void PanelNoInternet::OnEnable() {
    // The panel may have been hidden while the button was waiting out its delay.
    buttonCheckAgain->interactable = true;
    LoopCheckForInternetConnection();
}

Routine PanelNoInternet::DisableButtonCheckAgain() {
    buttonCheckAgain->interactable = false;
    checkInternetConnection.Invoke();
    co_await Delay(delayForButtonCheckAgain);
    buttonCheckAgain->interactable = true;
}

Routine PanelNoInternet::LoopCheckForInternetConnection() {
    Log::Debug("PanelNoInternet: LoopCheckForInternetConnection: begin");
    // Has no exit of its own; the default delay gives about two checks a second.
    while (true) {
        checkInternetConnection.Invoke();
        co_await Delay(delayForCheckConnection);
    }
}

}  // namespace oncoming
