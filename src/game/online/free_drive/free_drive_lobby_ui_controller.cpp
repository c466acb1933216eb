/*
 * On waking, the screen builds a button for each location; the start, and a click on any of those
 * buttons, run the same BtnAction, which connects netManager once the loading screen calls back.
 * Exit uses the same kind of callback to disconnect and load the menu.
 */
#include "game/online/free_drive/free_drive_lobby_ui_controller.h"

#include "game/core/scenes.h"
#include "game/core/startup/loading_screen_controller.h"
#include "game/ui/shell/main_back_btn_controller.h"
#include "services/rooms/scene/network.h"

namespace oncoming {

void FreeDriveLobbyUIController::Awake() {
    CreateLocationBtns();
    MainBackBTNController::activateBackBtn.Invoke(false);
}

void FreeDriveLobbyUIController::CreateLocationBtns() {
    btnsParent->DestroyChildren();
    for (const LocationDataItem& location : locationSprites) {
        const auto& made = btnsParent->Instantiate(buttonTemplate).Require<LocationBtnFreeDrive>();
        made.locationText->SetKey(location.locationname);
        made.locationImage->sprite = location.sprite;
        made.button->onClick.AddListener(this, &FreeDriveLobbyUIController::BtnAction);
    }
}

void FreeDriveLobbyUIController::BtnAction() {
    LoadingScreenController::activateEvent.Invoke(true, [manager = netManager] {
        // The callback keeps its own Ref and tests it, since the manager may be gone when it runs.
        if (manager) manager->Connect();
    });
}

void FreeDriveLobbyUIController::Exit() {
    LoadingScreenController::activateEvent.Invoke(true, [] {
        Network::Disconnect();
        LoadMenuScene();
    });
}

}  // namespace oncoming
