/*
 * Connects the option widgets of the settings panel to the settings store in both directions.
 * Clicks and slider moves go to the store's setters, and the stored values are painted back when a
 * group is enabled or started. The button groups share one path: Select changes the look, then the
 * virtual Store saves the index. The switches are driven by a table, and the region toggles add a
 * locked look for while automatic choice is on.
 */
#include "game/ui/settings/option_groups.h"

namespace oncoming {
namespace {

constexpr float kLanguageFontSize = 38;

struct SwitchedOption {
    Ref<SwitcherController> OtherSettingsGroup::* switcher;
    bool GameSettings::* value;
    void (GameSettings::*set)(bool);
};

// Awake and OnEnable of OtherSettingsGroup both walk this table, so one row both wires a switch
// and shows its value. Every switch named here is dereferenced without a check and must be set.
constexpr SwitchedOption kSwitchedOptions[] = {
    {&OtherSettingsGroup::showFPS, &GameSettings::showFps, &GameSettings::SetShowFPS},
    {&OtherSettingsGroup::bloom, &GameSettings::hasBloom, &GameSettings::SetBloom},
    {&OtherSettingsGroup::vignette, &GameSettings::hasVignette, &GameSettings::SetVignette},
    {&OtherSettingsGroup::CameraShake, &GameSettings::cameraShake, &GameSettings::SetCameraShake},
    {&OtherSettingsGroup::carPaticles, &GameSettings::carParticles, &GameSettings::SetCarParticles},
    {&OtherSettingsGroup::carSkidMarks, &GameSettings::carSkidMarks, &GameSettings::SetCarSkidMarks},
    {&OtherSettingsGroup::fog, &GameSettings::hasFog, &GameSettings::SetFog},
    {&OtherSettingsGroup::mirror, &GameSettings::mirrorState, &GameSettings::SetMirrorState},
    {&OtherSettingsGroup::colorCorrection, &GameSettings::hasTonemapping, &GameSettings::SetColorCorrection},
    {&OtherSettingsGroup::motionBlur, &GameSettings::hasMotionBlur, &GameSettings::SetMotionBlur},
};

}  // namespace

void ControllGroupController::Awake() {
    if (!gameSettings) return;
    for (int index = 0; index < std::ssize(btns); ++index) {
        if (btns[index]) AddListener(*btns[index], index);
    }
}

void ControllGroupController::AddListener(ControllerTypeBtn& button, int index) {
    button.onClick.AddListener(this, [this, index] {
        Select(index);
        Store(index);
    });
}

// Repaints every button, so at most one stays selected. With three buttons, Select(1) gives off,
// on, off, while -1 or 3 turns all off. An empty slot is skipped but still counts, so the other
// indices keep their meaning.
void ControllGroupController::Select(int index) {
    for (int i = 0; i < std::ssize(btns); ++i) {
        if (btns[i]) btns[i]->Activate(i == index);
    }
}

void ControllGroupController::LoadData() {
    Log::Debug("Load Data controller btn");
    Select(gameSettings->mobileController);
}

void RenderScaleSliderController::Awake() {
    slider->onValueChanged.AddListener(this, [this](float value) {
        ShowValue();
        SetData(value);
    });
    LoadData();
    // Needed besides the listener, because setting a slider to the value it already has raises no
    // change.
    ShowValue();
}

void RenderScaleSliderController::ShowValue() {
    valueText->SetText(fmt::format("{}", GameSettings::IndexToRenderScale(Truncate(slider->Value()))));
}

void GraphicsGroupSettingsController::Store(int index) {
    gameSettings->SetQuality(index);
    // Reads the scale index back after SetQuality, so the slider follows if the new quality
    // changed it.
    renderScaleSlider->LoadData();
}

void LanguageGroupSettings::Start() {
    for (const Locale& locale : Localization::Locales()) {
        auto& toggle = container->Instantiate(languageToggleTemplate).Require<ControllerToggle>();
        toggle.textLabel->SetText(locale.nativeName);
        toggle.textLabel->fontSize = kLanguageFontSize;
        // The size before emplace_back is the index that this toggle is about to get. Awake wires
        // only buttons that were already in the list, so the new ones are wired here.
        AddListener(toggle, static_cast<int>(btns.size()));
        btns.emplace_back(toggle);
    }
    // A LoadData that ran on enabling could not select toggles that did not exist yet.
    LoadData();
}

void LanguageGroupSettings::LoadData() {
    const std::vector<Locale>& locales = Localization::Locales();
    // An unknown code makes find return the end, so with four locales the index is 4, past toggles
    // 0 to 3, and nothing is selected.
    Select(static_cast<int>(std::ranges::find(locales, gameSettings->locale, &Locale::code) - locales.begin()));
}

void LanguageGroupSettings::Store(int index) {
    const std::string& code = Localization::Locales()[index].code;
    Localization::Select(code);
    gameSettings->SaveLocale(code);
}

void OtherSettingsGroup::Awake() {
    for (const SwitchedOption& option : kSwitchedOptions)
        (this->*option.switcher)->onClick.AddListener(&*gameSettings, option.set);
    // A change would be undone at the next start.
    if (colorCorrectionSetting) colorCorrectionSetting->SetActive(!gameSettings->forceSetColorCorrection);
}

void OtherSettingsGroup::OnEnable() {
    for (const SwitchedOption& option : kSwitchedOptions)
        (this->*option.switcher)->SetState((*gameSettings).*option.value);
}

void RegionsGroupSettings::Awake() {
    autoFindSwitcher->onClick.AddListener(&*gameSettings, &GameSettings::SetAutoFindRegion);
    // Runs besides the store's setter on the same event: one saves the flag, the other repaints
    // the toggles.
    autoFindSwitcher->onClick.AddListener(this, &RegionsGroupSettings::ShowAutoFind);
    for (int index = 0; index < std::ssize(toggles); ++index) {
        toggles[index]->onClick.AddListener(this, [this, index] { Choose(index); });
    }
}

void RegionsGroupSettings::OnEnable() {
    ShowStoredRegion();
    autoFindSwitcher->SetState(gameSettings->autoFindRegion);
}

void RegionsGroupSettings::DisableAllToggle() {
    for (const Ref<ControllerToggle>& toggle : toggles) {
        toggle->Activate(false);
        toggle->choosenBtn = false;
    }
}

void RegionsGroupSettings::ShowStoredRegion() {
    DisableAllToggle();
    const int index = gameSettings->currentRegion;
    // A stored index that has no toggle, such as -1, leaves them all unselected.
    if (index >= 0 && index < std::ssize(toggles)) toggles[index]->Activate(true);
}

void RegionsGroupSettings::ShowAutoFind(bool autoFind) {
    if (!autoFind) return ShowStoredRegion();
    for (const Ref<ControllerToggle>& toggle : toggles) {
        // The label must not stay black on a locked ground.
        toggle->Activate(false);
        toggle->choosenBtn ? toggle->DisableBtnChoosed() : toggle->DisableAll();
    }
}

void RegionsGroupSettings::Choose(int index) {
    // The locked look is only a sprite and the toggles still raise clicks, so a click during
    // automatic choice is dropped here.
    if (autoFindSwitcher->condition) return;
    DisableAllToggle();
    toggles[index]->choosenBtn = true;
    toggles[index]->Activate(true);
    Log::Debug("Click toggle region index = {}", index);
    gameSettings->SetCurrentRegion(index);
}

}  // namespace oncoming
