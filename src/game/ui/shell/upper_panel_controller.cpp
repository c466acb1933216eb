/*
 * Keeps the top bar in step with the player's data. Awake ties a setter to each value in DataBase
 * that the bar shows, and Initialize sends the current values through the same setters once the
 * data is loaded. Static events let other code show or hide the bar, or put another car's power on
 * it, without a reference to it.
 */
#include "game/ui/shell/upper_panel_controller.h"

#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/core/player/data_base.h"
#include "game/core/scenes.h"
#include "game/ui/profile/player_profile_panel.h"

namespace oncoming {
namespace {

using Self = UpperPanelController;

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void UpperPanelController::Awake() {
    activateEvent.AddListener(this, &Self::Activate);
    // This and the next line feed the same label: the event can show a car that is not the chosen
    // one, and the next change of choosedVehicle writes over it.
    vehiclePowerEvent.AddListener(this, &Self::SetVehiclePowerAtUi);
    DataBase::playerMainData.choosedVehicle.OnValueChange(this, &Self::SetVehiclePowerAtUi);
    DataBase::playerMainData.playerName.OnValueChange(this, &Self::SetPlayerName);
    DataBase::playerMainData.avatarIndex.OnValueChange(this, &Self::SetPlayerAvatar);
    DataBase::statsData.rating.OnValueChange(this, &Self::SetRatingAtUi);
    DataBase::moneyData.dollars.OnValueChange(this, &Self::SetDollarsAtUi);
    DataBase::moneyData.gold.OnValueChange(this, &Self::SetGoldAtUi);
    DataBase::playerLevelData.level.OnValueChange(this, &Self::SetPlayerLevelAtUi);
    DataBase::playerLevelData.shareOfExp.OnValueChange(this, &Self::SetShareOfExpAtUi);
    // The listeners above hear of changes; this fills in the values that were loaded.
    DataBase::WhenLoaded(this, [this] { Initialize(); });
    PlayerProfilePanel::eventPlayerInfoUpdate.AddListener(this, &Self::SetPlayerInfo);
}

void UpperPanelController::OnSceneLoaded(int buildIndex) {
    // Loading the menu shows the bar, but loading another scene does not hide it: that takes an
    // activateEvent with false.
    if (buildIndex == kMenuBuildIndex) Activate(true);
}

void UpperPanelController::Activate(bool show) { Extensions::SetActiveAlpha(canvasGroup, show, kFadeSeconds); }

void UpperPanelController::Initialize() {
    // Kept as a step of its own because the profile panel's event asks for the same refresh of
    // name and avatar.
    SetPlayerInfo();
    SetVehiclePowerAtUi(DataBase::playerMainData.choosedVehicle.Value());
    SetRatingAtUi(DataBase::statsData.rating.Value());
    SetDollarsAtUi(DataBase::moneyData.dollars.Value());
    SetGoldAtUi(DataBase::moneyData.gold.Value());
    SetPlayerLevelAtUi(DataBase::playerLevelData.level.Value());
    SetShareOfExpAtUi(DataBase::playerLevelData.shareOfExp.Value());
}

void UpperPanelController::SetPlayerInfo() {
    SetPlayerName(DataBase::playerMainData.playerName.Value());
    SetPlayerAvatar(DataBase::playerMainData.avatarIndex.Value());
}

void UpperPanelController::SetVehiclePowerAtUi(VehicleName car) {
    textCarPowerValue->SetText(std::to_string(GameManager::GetVehiclePower(car)));
}

}  // namespace oncoming
