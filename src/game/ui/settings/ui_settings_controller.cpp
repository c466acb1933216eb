/*
 * Ties the settings panel's widgets to the settings store, and opens, closes and moves the panel
 * on events. Awake subscribes to those events; Start loads the widgets through the Bind overloads,
 * which also send later changes to the store's setters. Opening the panel pushes its closing
 * action on the back stack, and SettingsButton pushes one more that also hides the bars around it.
 */
#include "game/ui/settings/ui_settings_controller.h"

#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/core/scenes.h"
#include "game/race/cars/player_manager.h"
#include "game/ui/shell/main_back_btn_controller.h"
#include "game/ui/shell/upper_panel_controller.h"
#include "services/rooms/scene/network.h"

namespace oncoming {
namespace {

using Self = UISettingsController;

constexpr float kFadeSeconds = 0.25f;

// Each of these shows the stored value in a widget, if there is one, and hands its changes to the store.

void Bind(const Ref<Toggle>& toggle, bool value, void (GameSettings::*set)(bool)) {
    if (!toggle) return;
    // Set before the listener is added, so that loading the stored value is not sent back to the
    // store as a change.
    toggle->SetOn(value);
    toggle->onValueChanged.AddListener(&*GameSettings::instance, set);
}

/// The store hears the stored value once more, where it differs from the slider's own.
void Bind(const Ref<Slider>& slider, float value, void (GameSettings::*set)(float)) {
    if (!slider) return;
    slider->onValueChanged.AddListener(&*GameSettings::instance, set);
    slider->SetValue(value);
}

void Bind(const Ref<Dropdown>& dropdown, int value, void (GameSettings::*set)(int)) {
    if (!dropdown) return;
    dropdown->SetValue(value);
    dropdown->onValueChanged.AddListener(&*GameSettings::instance, set);
}

// Treats a row of toggles as one choice, where the position is the option's value: a stored 2
// switches on the third toggle. The others are not switched off here.
template <class Option>
void Bind(const std::vector<Ref<Toggle>>& toggles, Option value, void (GameSettings::*set)(Option)) {
    for (int index = 0; const Ref<Toggle>& toggle : toggles) {
        const auto option = static_cast<Option>(index++);
        if (option == value) toggle->SetOn(true);
        toggle->onValueChanged.AddListener(toggle.Get(), [=](bool on) {
            // A new choice can raise two changes, off from the old toggle and on from the new one.
            // Only the second names the option to store.
            if (on) std::invoke(set, *GameSettings::instance, option);
        });
    }
}

}  // namespace

void UISettingsController::Awake() {
    activateEvent.AddListener(this, [this](bool open) { Activate(open); });
    moveEvent.AddListener(this, &Self::MoveSettingsPanel);
    changeMobileControllerEvent.AddListener(this, &Self::ChangeMobileController);
    activateBtnMainMenuEvent.AddListener(this, [this](bool show) {
        if (buttonMainMenu) buttonMainMenu->SetActive(show);
    });
}

void UISettingsController::Start() {
    const GameSettings& store = *GameSettings::instance;
    Bind(mobileControllerArray, store.mobileController, &GameSettings::SetMobileController);
    Bind(turningControllArray, store.turningControll, &GameSettings::SetTurningControll);
    Bind(sliderTurningSens, store.turningSensitivity, &GameSettings::SetTurningSensitivity);
    Bind(sliderVolumeCar, store.volumeCarSounds, &GameSettings::ChangeVolumeCar);
    Bind(sliderVolumeSounds, store.volumeSounds, &GameSettings::ChangeVolumeSounds);
    Bind(sliderVolumeMusic, store.volumeMusic, &GameSettings::ChangeVolumeMusic);
    Bind(sliderOrbitalCameraSpeed, store.orbitalCameraSpeed, &GameSettings::ChangeCameraOrbitalSpeed);
    Bind(renderScaleDropdown, store.renderScaleIndex, &GameSettings::SetRenderScale);
    Bind(showFPSToggle, store.showFps, &GameSettings::SetShowFPS);
    Bind(bloomToggle, store.hasBloom, &GameSettings::SetBloom);
    Bind(fogToggle, store.hasFog, &GameSettings::SetFog);
    Bind(vignetteToggle, store.hasVignette, &GameSettings::SetVignette);
    Bind(cameraShakeToggle, store.cameraShake, &GameSettings::SetCameraShake);
    Bind(carParticlesToggle, store.carParticles, &GameSettings::SetCarParticles);
    Bind(carSkidMarksToggle, store.carSkidMarks, &GameSettings::SetCarSkidMarks);
    Bind(mirrorStateToggle, store.mirrorState, &GameSettings::SetMirrorState);
    // Subscribed before Bind sets the toggle, so a stored value that flips it also locks or frees
    // the region list. The store's setter is added later, inside Bind, and does not hear that
    // first change.
    if (autoFindRegionToggle) autoFindRegionToggle->onValueChanged.AddListener(this, &Self::AutoFindChanged);
    Bind(autoFindRegionToggle, store.autoFindRegion, &GameSettings::SetAutoFindRegion);
    Bind(regionDropDown, store.currentRegion, &GameSettings::SetCurrentRegion);
    Bind(colorCorrectionToggle, store.hasColorAdjustment, &GameSettings::SetColorCorrection);
    if (colorCorrectionToggle && store.forceSetColorCorrection) colorCorrectionToggle->GetObject().SetActive(false);
    Bind(qualityArray, store.renderQuality, &GameSettings::SetQuality);
}

void UISettingsController::Activate(bool open) {
    if (open) {
        MainBackBTNController::AddNewPanel(this, [this] { Activate(false); });
        // The panel outlives a scene but the blur source is looked up in the scene, so a missing
        // one is searched for at each opening.
        if (blurPanel && !blurPanel->source) blurPanel->source = Scene::Find<BlurSource>();
    }
    Extensions::SetActiveAlpha(mainGroup, open, kFadeSeconds);
    // Holds the argument for the next Activate() without one. It starts as true, so the first such
    // call opens the panel, and becomes false once the panel is open.
    condition_ = !open;
}

void UISettingsController::MoveSettingsPanel(Vec2 offset) {
    // The offset is added to the current position, so repeated moves add up; depth is unchanged.
    settingsPanel->SetPosition(settingsPanel->Position() + Vec3(offset, 0));
}

void UISettingsController::ChangeMobileController(int oldIndex, int newIndex) {
    // Both indices are checked before any toggle is touched. With three toggles, a change from 0
    // to 3 is only logged and toggle 0 stays on.
    const auto exists = [&](int index) { return index >= 0 && index < std::ssize(mobileControllerArray); };
    if (!exists(oldIndex))
        return Log::Debug("UiSettingsController: ChangeMobileController: invalid old index={}", oldIndex);
    if (!exists(newIndex))
        return Log::Debug("UiSettingsController: ChangeMobileController: invalid new index={}", newIndex);
    mobileControllerArray[oldIndex]->SetOn(false);
    mobileControllerArray[newIndex]->SetOn(true);
}

void UISettingsController::Disconect() {
    // The win is sent before the connection or the scene is given up, since it goes through the
    // player manager of the running game.
    if (GameManager::GamePlayType == GameType::singlePlayer)
        GameManager::instance->firstPlayer.playerManager->SendSecondPlayerWin();
    // When connected, this only disconnects and does not load the menu itself; the direct load is
    // for play without a connection.
    if (Network::IsConnected()) return Network::Disconnect();
    LoadMenuScene();
}

void UISettingsController::ShowRegion(int index) {
    // Set without notifying, so the region reaches the store once, through the next line, whether
    // or not there is a list.
    if (regionDropDown) regionDropDown->SetValueWithoutNotify(index);
    GameSettings::instance->SetCurrentRegion(index);
}

void UISettingsController::AutoFindChanged(bool autoFind) {
    if (regionDropDown) regionDropDown->interactable = !autoFind;
}

void SettingsButton::ShowSettings() {
    const auto show = [](bool shown) {
        UpperPanelController::activateEvent.Invoke(shown);
        MainBackBTNController::activateMainMenuBtn.Invoke(shown);
        UISettingsController::activateEvent.Invoke(shown);
    };
    show(true);
    // Showing the panel has already pushed the panel's own entry, so this one lies above it. On
    // Back, the action hides everything and removes the lower entry; CloseLast then pops this one,
    // the stack is empty if nothing lay below, and the back button goes.
    MainBackBTNController::AddNewPanel(this, [show] {
        show(false);
        // The panel's own entry would close nothing now, and would keep the back button over the driving screen.
        MainBackBTNController::RemovePanels(&UISettingsController::Get());
    });
}

}  // namespace oncoming
