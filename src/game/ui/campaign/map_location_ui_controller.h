// The door to the campaign: it swaps the menu and its camera for the globe and its screens.
#pragma once

#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {

class MapLocationUIController : public Component {
public:
    Ref<Object> earthObject;
    Ref<Object> compainCanvas;
    Ref<Object> mainCamera;
    Ref<Object> mainCanvas;

    void ActivateLocationMenu(bool condition) {
        compainCanvas->SetActive(condition);
        earthObject->SetActive(condition);
        mainCanvas->SetActive(!condition);
        if (mainCamera) mainCamera->SetActive(!condition);
        if (condition) MainBackBTNController::AddNewPanel(this, [this] { ActivateLocationMenu(false); });
    }
};

}  // namespace oncoming
