/*
 * Switches the garage between its main buttons and its tuning, performance and choosing screens,
 * and keeps the shown and the chosen car in step. Opening a tuning or performance screen registers
 * its closing with the back controller, and going back saves the changes. The buttons are
 * refreshed when a switch of car begins or ends and when the choice changes.
 */
#include "game/garage/garage_manager_ui.h"

#include "game/core/extensions.h"
#include "game/core/scenes.h"
#include "game/garage/choosing/chosen_car.h"
#include "game/garage/pictures/screenshot_maker.h"
#include "game/ui/shell/main_back_btn_controller.h"
#include "game/ui/shell/upper_panel_controller.h"

namespace oncoming {
namespace {

/// A screen that is fading out takes no more taps.
void Fade(CanvasGroup& screen, bool show) {
    screen.blocksPointer = show;
    // Switched off first, so that a screen caught halfway through fading out starts again from
    // inactive.
    if (show) screen.GetObject().SetActive(false);
    Extensions::SetActiveAlpha(screen, show);
}

}  // namespace

void GarageManagerUI::Awake() {
    changeVehicleManager->onSwitch.AddListener(this, &GarageManagerUI::RefreshButtons);
    DataBase::playerMainData.choosedVehicle.OnValueChange(this, &GarageManagerUI::RefreshButtons);
}

void GarageManagerUI::RefreshButtons() {
    const bool owned = DataBase::playerMainData.Owns(Shown());
    ActivateButtonsForBoughtCar(owned);
    ActivateButtonBuy(!owned);
    // The shown name changes when a load starts, but the car exists only once it is built. Until
    // then the buttons of an owned car are visible but disabled.
    buttonsForBoughtCar->interactable = static_cast<bool>(changeVehicleManager->createdVehicle);
}

// No choice is made while the car is still loading, as the first test stops the second.
bool GarageManagerUI::BeginTuning() { return changeVehicleManager->createdVehicle && ChooseIfOwned(Shown()); }

void GarageManagerUI::ActivateTuningUI(bool condition) {
    if (condition && !BeginTuning()) return;
    Log::Debug("Активация !! = {}", condition ? "True" : "False");
    Fade(*costumizeTuningUICG, condition);
    btns->SetActive(!condition);
    if (condition) {
        costumizeAppearanceUIManager->LoadBTNs();
        return MainBackBTNController::AddNewPanel(this, [this] { ActivateTuningUI(false); });
    }
    costumizeAppearanceUIManager->ExitAppearanceUI();
    vehilceDataPool->Save(Shown());
    ScreenshotMaker::eventCarChanged.Invoke(Shown());
}

void GarageManagerUI::ActivatePerformanceUI(bool condition) {
    if (condition && !BeginTuning()) return;
    Log::Debug("ActivatePerformanceUI: condition={}", condition);
    Fade(*costumizePerformaceUICG, condition);
    Btns->SetActive(!condition);
    if (!condition) return;
    // The back handler saves the upgrades; `ActivatePerformanceUI(false)` alone does not.
    MainBackBTNController::AddNewPanel(this, [this] {
        ActivatePerformanceUI(false);
        upgradePool->Save();
    });
}

void GarageManagerUI::ActivateChooseVehicleUI(bool condition) {
    Extensions::SetActiveAlpha(chooseVehicleUICG, condition);
}

void GarageManagerUI::SettleOnChosenCar() {
    // The call itself does the choosing, so a switch back follows only for a car that is not
    // owned.
    if (!ChooseIfOwned(Shown())) changeVehicleManager->ShowWhenIdle(ChosenCar());
}

void GarageManagerUI::OpenOnChosenCar() {
    if (Shown() != ChosenCar()) changeVehicleManager->ShowWhenIdle(ChosenCar());
}

void GarageManagerUI::SaveAll() {
    vehilceDataPool->SaveAll();
    DataBase::playerMainData.SaveAll();
    UpperPanelController::vehiclePowerEvent.Invoke(ChosenCar());
}

void GarageManagerUI::LoadLauncher() {
    LoadMenuScene();
    ChooseIfOwned(Shown());
}

}  // namespace oncoming
