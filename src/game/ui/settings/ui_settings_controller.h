// The settings panel, and the button that opens it while driving.
#pragma once

#include "engine/base/run.h"
#include "engine/widgets/blurred_panel.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "game/core/settings/game_settings.h"

namespace oncoming {

/// It lives on the settings store's object. An option that a group of option_groups.h shows needs no widget here.
class UISettingsController : public Component {
public:
    static inline PerRun<Event<bool>> activateEvent;
    static inline PerRun<Event<Vec2>> moveEvent;
    static inline PerRun<Event<bool>> activateBtnMainMenuEvent;
    /// (old index, new index) of the mobile-controller choice. The settings store raises it, and being the ground
    /// it cannot name this panel, so the event is the store's under a second name.
    static inline Event<int, int>& changeMobileControllerEvent = GameSettings::changeMobileControllerEvent;

    Ref<CanvasGroup> mainGroup;
    Ref<Object> settingsPanel;
    Ref<Object> buttonMainMenu;
    Ref<BlurredPanel> blurPanel;

    std::vector<Ref<Toggle>> mobileControllerArray, turningControllArray, qualityArray;
    Ref<Slider> sliderTurningSens, sliderVolumeCar, sliderVolumeSounds, sliderVolumeMusic, sliderOrbitalCameraSpeed;
    Ref<Dropdown> renderScaleDropdown, regionDropDown;
    Ref<Toggle> showFPSToggle, bloomToggle, fogToggle, vignetteToggle, colorCorrectionToggle, cameraShakeToggle,
        carParticlesToggle, carSkidMarksToggle, autoFindRegionToggle, mirrorStateToggle;
    /// Holds every widget by which the region is chosen.
    Ref<CanvasGroup> regionGroup;

    /// The one on the settings store's object.
    [[nodiscard]] static UISettingsController& Get() {
        return GameSettings::instance->GetObject().Require<UISettingsController>();
    }

    void Activate(bool open);
    /// Opens a closed panel and closes an open one.
    void Activate() { Activate(condition_); }
    void MoveSettingsPanel(Vec2 offset);
    void ChangeMobileController(int oldIndex, int newIndex);
    /// The region list's own change; the region itself is taken by the store's `SetCurrentRegion`.
    void AudoFindRegionDropDown(int) {}
    /// Not through the loading screen.
    static void LoadScene(int buildIndex) { Scene::Load(buildIndex); }

    /// Gives up the game that is being played, and goes back to the menu.
    void Disconect();

    /// For the lobbies: no other region can be chosen while they connect.
    void LockRegion(bool locked) { regionGroup->interactable = !locked; }
    /// For the lobbies: the region that they have reached becomes the chosen one.
    void ShowRegion(int index);

private:
    void Awake() override;
    void Start() override;
    void AutoFindChanged(bool autoFind);

    bool condition_ = true;
};

class SettingsButton : public Component {
public:
    /// With the top bar and the main-menu button, which one more press of the back button hides again.
    void ShowSettings();
};

}  // namespace oncoming
