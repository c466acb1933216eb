// The groups of the settings panel. Each shows the store's value whenever it is shown, and hands a choice to the store.
#pragma once

#include "engine/widgets/controls/slider.h"
#include "game/core/settings/game_settings.h"
#include "game/ui/settings/controller_type_btn.h"

namespace oncoming {

/// One button for each index of an option: by itself, the driving controls.
class ControllGroupController : public Component {
public:
    std::vector<Ref<ControllerTypeBtn>> btns;
    Ref<GameSettings> gameSettings;

    void DisableAllBTNS() { Select(-1); }

protected:
    void Awake() override;
    void OnEnable() override { LoadData(); }
    void AddListener(ControllerTypeBtn& button, int index);
    /// An index outside the list selects nothing.
    void Select(int index);

    virtual void LoadData();
    virtual void Store(int index) { gameSettings->SetMobileController(index); }
};

class RenderScaleSliderController : public Component {
public:
    Ref<Slider> slider;
    Ref<Label> valueText;
    Ref<GameSettings> gameSettings;

    void SetData(float value) { gameSettings->SetRenderScale(Truncate(value)); }
    void LoadData() { slider->SetValue(static_cast<float>(gameSettings->renderScaleIndex)); }

private:
    void Awake() override;
    void ShowValue();
};

class GraphicsGroupSettingsController : public ControllGroupController {
public:
    Ref<RenderScaleSliderController> renderScaleSlider;

private:
    void LoadData() override { Select(gameSettings->renderQuality); }
    void Store(int index) override;
};

class LanguageGroupSettings : public ControllGroupController {
public:
    Ref<Object> container;
    /// Its root carries a `ControllerToggle`.
    Template languageToggleTemplate;

private:
    void Start() override;
    void LoadData() override;
    void Store(int index) override;
};

class OtherSettingsGroup : public Component {
public:
    Ref<SwitcherController> showFPS, bloom, vignette, CameraShake, carPaticles, carSkidMarks, fog, mirror,
        colorCorrection, motionBlur;
    /// The colour-correction switch with its caption: hidden while the store turns it on at every start.
    Ref<Object> colorCorrectionSetting;
    Ref<GameSettings> gameSettings;

private:
    void Awake() override;
    void OnEnable() override;
};

class RegionsGroupSettings : public Component {
public:
    Ref<SwitcherController> autoFindSwitcher;
    /// In the order of the game manager's regions.
    std::vector<Ref<ControllerToggle>> toggles;
    Ref<GameSettings> gameSettings;

    void DisableAllToggle();

private:
    void Awake() override;
    void OnEnable() override;
    void ShowStoredRegion();
    void ShowAutoFind(bool autoFind);
    void Choose(int index);
};

}  // namespace oncoming
