/*
 * Flips objects on and off, changes scenes behind the loading screen, keeps a label up to date
 * every frame and strips sounds from controls. The scene changes hand their work to the loading
 * screen as a callback instead of doing it at once.
 */
#include "game/ui/legacy/small_controls.h"

#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"
#include "game/core/startup/loading_screen_controller.h"
#include "game/ui/shell/sounds_manager.h"
#include "game/ui/shell/upper_panel_controller.h"
#include "services/rooms/scene/network.h"

namespace oncoming {
namespace {

template <class Kind>
void RemoveSounds() {
    // Including inactive objects reaches controls on closed panels too. An object that carries
    // several sounds loses all of them.
    for (const Kind* control : Scene::FindAll<Kind>(Inactive::Include)) {
        for (SoundExecutorUI* sound : control->GetObject().template GetAll<SoundExecutorUI>()) sound->Destroy();
    }
}

}  // namespace

void EnableDisableObject::EnableDisable() {
    if (!targetObject) return Log::Error("Target object is not set");
    targetObject->SetActive(!targetObject->ActiveInHierarchy());
}

void LoadChoosedScene::LoadScene(bool activateUpperPanel) {
    // The callback copies `scene` rather than capturing `this`, so it does not need this component
    // to be alive when it runs.
    LoadingScreenController::activateEvent.Invoke(true, [target = scene, activateUpperPanel] {
        oncoming::LoadScene(target);
        UpperPanelController::activateEvent.Invoke(activateUpperPanel);
    });
}

void LoadChoosedScene::Disconnect() {
    LoadingScreenController::activateEvent.Invoke(true, [target = scene] {
        // Raised before the connection check, so the upper panel returns on both paths.
        UpperPanelController::activateEvent.Invoke(true);
        if (Network::IsConnected()) return Network::Disconnect();
        oncoming::LoadScene(target);
    });
}

void ViperMaterialTypeControll::Update() {
    if (const VehicleData* car = vehicleDataPool->Data.Find(VehicleName::Viper)) {
        GetObject().Require<Label>().SetText(fmt::format("{}  _{}", car->bodyMaterialType, car->bodyMaterialTypeIndex));
    }
}

void TestAddExecutor::AddExecutrosButton() { RemoveSounds<Button>(); }

void TestAddExecutor::AddExecutrosToggle() { RemoveSounds<Toggle>(); }

}  // namespace oncoming
