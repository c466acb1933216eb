// Opens and closes the garage's screens. A tuning screen opens only on an owned car, and makes it the chosen one.
#pragma once

#include "game/garage/appearance/costumize_appearance_ui_manager.h"

namespace oncoming {

class GarageManagerUI : public Component {
public:
    Ref<CanvasGroup> chooseVehicleUICG;
    Ref<CanvasGroup> costumizeTuningUICG;
    Ref<CanvasGroup> costumizePerformaceUICG;
    Ref<CanvasGroup> buttonsForBoughtCar;
    Ref<Object> buttonBuy;
    /// Hidden while the performance screen is open, and while the appearance screen is.
    Ref<Object> Btns;
    Ref<Object> btns;
    Ref<CostumizeAppearanceUIManager> costumizeAppearanceUIManager;
    Ref<ChangeVehicleManager> changeVehicleManager;
    Injected<VehicleDataPool> vehilceDataPool{this};
    Injected<VehicleUpgradePool> upgradePool{this};

    void ActivateTuningUI(bool condition);
    void ActivatePerformanceUI(bool condition);
    void ActivateChooseVehicleUI(bool condition);
    void ActivatePaintPanelUI(bool condition) { PaintPanelController::eventActivate.Invoke(condition); }
    void ActivateButtonsForBoughtCar(bool condition) { buttonsForBoughtCar->GetObject().SetActive(condition); }
    void ActivateButtonBuy(bool condition) { buttonBuy->SetActive(condition); }
    /// On leaving the garage: the shown car becomes the chosen one, or gives way to it if it is not owned.
    void SettleOnChosenCar();
    /// On entering it: the garage opens on the chosen car, whatever the arrows were touched on the way out.
    void OpenOnChosenCar();
    void SaveAll();
    /// Loads the menu afresh.
    void LoadLauncher();

private:
    void Awake() override;
    void RefreshButtons();
    [[nodiscard]] bool BeginTuning();
    [[nodiscard]] VehicleName Shown() const { return changeVehicleManager->GetActiveVehicleName(); }
};

}  // namespace oncoming
