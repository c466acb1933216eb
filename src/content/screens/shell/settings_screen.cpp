/*
 * Builds the settings on a canvas of their own under the core object, with a column of tab buttons
 * beside a stack of pages. Each tab's controls are bound either to the UISettingsController or to
 * a group component that GroupOf creates and connects to the shared GameSettings.
 * BuildSettingsScreen pairs buttons with pages in the items of a SettingsControllerGroup, builds
 * everything hidden, and then selects the first tab.
 */
#include "content/screens/shell/settings_screen.h"

#include "content/screens/kit/kit.h"
#include "game/core/game_manager.h"
#include "game/ui/settings/option_groups.h"
#include "game/ui/settings/settings_controller_group.h"
#include "game/ui/settings/ui_settings_controller.h"
#include "game/ui/shell/blur_panel_controller.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kControlWidth = 440;
constexpr float kLanguageHeight = 96;

struct Captioned {
    const char* key;
    const char* icon = "";
};

// The text key doubles as the object's name. The caption takes the spare width, which pushes the
// control to the right.
Piece Setting(const char* key, Piece control) {
    return Row(Body(key).Grow(), control)
        .Named(key)
        .Pad({kPadding, kTightGap, kTightGap, kTightGap})
        .Background(kCard, kRadius);
}

// One width for the controls, so that they line up from row to row.
Piece WideSetting(const char* key, Piece control) { return Setting(key, control.Width(kControlWidth)); }

/// A column that carries a group of options; `content` makes its pieces.
template <class Group>
Piece GroupOf(GameSettings& store, std::function<Pieces(Group&)> content) {
    // The store is linked before `content` runs, because builders such as Regions and
    // QualitySettings already read it through the group. `content` is captured by copy, since the
    // piece may be realised after this function has returned; the store is held by reference and
    // must outlive it.
    return Column().Gap(kSmallGap).template With<Group>([=, &store](Group& group) {
        group.gameSettings = store;
        for (const Piece& piece : content(group)) piece.AddTo(group.GetObject());
    });
}

Piece ControlsTab(UISettingsController& panel, GameSettings& store) {
    // Static, so the lambda below can use both tables without capturing them, even after this
    // function has returned. The tiles are bound in this order, which is thus the order of the
    // group's buttons.
    static constexpr Captioned kControllers[] = {{"settings.buttons", "arrow-all"},
                                                 {"settings.tilt", "screen-rotation"},
                                                 {"settings.joystick", "gamepad-variant"},
                                                 {"settings.wheel", "steering"},
                                                 {"settings.auto_gas", "speedometer"}};
    // In the order of the steering modes.
    static constexpr const char* kSteering[] = {"settings.casual", "settings.realistic", "settings.steering_both"};
    // Two owners meet here: the tiles belong to the group, while the steering choices and the
    // sliders belong to the panel.
    return GroupOf<ControllGroupController>(store, [&panel](ControllGroupController& group) -> Pieces {
        return {
            Grid(std::size(kControllers),
                 Times(std::size(kControllers),
                       [&](int i) { return OptionTile(kControllers[i].key, kControllers[i].icon).Into(group.btns); }))
                .Gap(kSmallGap),
            WideSetting("settings.steering",
                        Grid(std::size(kSteering),
                             Times(std::size(kSteering),
                                   [&](int i) { return Choice(kSteering[i]).Into(panel.turningControllArray); }))
                            .Gap(kTightGap)
                            .With<ToggleGroup>()),
            WideSetting("settings.steering_sensitivity", SliderBar(0.5f, 4).Into(panel.sliderTurningSens)),
            WideSetting("settings.camera_speed", SliderBar(20, 200).Into(panel.sliderOrbitalCameraSpeed)),
            Caption("settings.keys").Margin({kPadding, kSmallGap})};
    });
}

Piece SoundTab(UISettingsController& panel) {
    return Column(WideSetting("settings.volume_car", SliderBar().Into(panel.sliderVolumeCar)),
                  WideSetting("settings.volume_sounds", SliderBar().Into(panel.sliderVolumeSounds)),
                  WideSetting("settings.volume_music", SliderBar().Into(panel.sliderVolumeMusic)))
        .Gap(kSmallGap);
}

Pieces QualitySettings(GraphicsGroupSettingsController& group) {
    const auto level = [&](const char* key) { return OptionButton(key).Into(group.btns); };
    // A group within a group, with its own component for the slider and the number beside it. It
    // is passed the outer group's store, so both work on the same settings.
    const Piece scale =
        GroupOf<RenderScaleSliderController>(*group.gameSettings, [](RenderScaleSliderController& control) -> Pieces {
            return {Row(SliderBar(0, 3, true).Grow().Into(control.slider),
                        Figure().Centered().Width(kTarget).Into(control.valueText))};
        });
    // The three levels go into `btns` from low to high. The render scale's field gets the whole
    // control, number included, not just the bar.
    return {
        WideSetting("settings.quality",
                    Grid(3, level("settings.low"), level("settings.medium"), level("settings.high")).Gap(kTightGap)),
        WideSetting("settings.render_scale", Piece(scale).Into(group.renderScaleSlider))};
}

Pieces EffectSwitches(OtherSettingsGroup& group) {
    // Takes the field by reference, so that each switch is bound to its own member of the group.
    const auto effect = [](const char* key, Ref<SwitcherController>& field) {
        return Setting(key, OnOffSwitch().Into(field));
    };
    // Colour correction is bound twice, once for the switch and once for the whole row, so the
    // component can reach the row with its caption.
    return {Grid(2, effect("settings.bloom", group.bloom), effect("settings.vignette", group.vignette),
                 effect("settings.color_correction", group.colorCorrection).Into(group.colorCorrectionSetting),
                 effect("settings.motion_blur", group.motionBlur), effect("settings.fog", group.fog),
                 effect("settings.camera_shake", group.CameraShake), effect("settings.particles", group.carPaticles),
                 effect("settings.skid_marks", group.carSkidMarks), effect("settings.mirror", group.mirror),
                 effect("settings.show_fps", group.showFPS))
                .Gap(kSmallGap)};
}

Piece GraphicsTab(GameSettings& store) {
    return Column(GroupOf<GraphicsGroupSettingsController>(store, QualitySettings),
                  GroupOf<OtherSettingsGroup>(store, EffectSwitches))
        .Gap(kSmallGap);
}

Pieces Languages(LanguageGroupSettings& group) {
    // Hands over a template and an empty grid, so the component makes the language buttons.
    // Regions, by contrast, makes its own.
    group.languageToggleTemplate = OptionButton("").Height(kLanguageHeight);
    return {Grid(2).Into(group.container)};
}

Pieces Regions(RegionsGroupSettings& group) {
    Pieces regions;
    // The manager is looked up on the object that holds the settings, so the two must share one,
    // and its regions must be filled in before the screen is built. A code "eu" would need a text
    // "region.eu". An empty list gives an empty grid.
    for (const std::string& code : group.gameSettings->GetObject().Require<GameManager>().regions) {
        regions.push_back(OptionButton("region." + code).Into(group.toggles));
    }
    return {Setting("settings.auto_region", OnOffSwitch().Into(group.autoFindSwitcher)),
            Grid(3, regions).Gap(kSmallGap), Caption("settings.region_note").Margin({kPadding, kSmallGap})};
}

}  // namespace

void BuildSettingsScreen(Object& core) {
    // The settings must already be on the core object, while the panel's component is added here.
    auto& store = core.Require<GameSettings>();
    auto& panel = core.Add<UISettingsController>();
    // Steps up from the returned object to the canvas, which carries the blur source and the tab
    // group. The page itself goes under the canvas's first child.
    Object& canvas = *AddScreenCanvas(core, "SettingsCanvas", kSettingsOrder).Parent();
    canvas.Add<BlurSource>();

    // This order is that of the tab buttons and of the pages, and the first entry is the tab shown
    // at the start.
    const std::vector<std::pair<Captioned, Piece>> tabs{
        {{"settings.controls", "steering"}, ControlsTab(panel, store)},
        {{"settings.sound", "volume-high"}, SoundTab(panel)},
        {{"settings.graphics", "monitor"}, GraphicsTab(store)},
        {{"settings.language", "translate"}, GroupOf<LanguageGroupSettings>(store, Languages)},
        {{"settings.region", "earth"}, GroupOf<RegionsGroupSettings>(store, Regions).Into(panel.regionGroup)}};
    std::vector<PanelBtnItem>& items = canvas.Add<SettingsControllerGroup>().panControls;
    // Sized before any piece is bound, because buttons and pages hold on to fields inside these
    // items. If the vector grew before the page was built, its elements could move and those
    // bindings would point at freed memory.
    items.resize(tabs.size());
    Pieces buttons;
    Pieces pages;
    // The iterator keeps step with the tabs, so the button and the page of one tab end up in the
    // same item. Each page starts hidden, since they all lie in the same place.
    for (auto item = items.begin(); const auto& [caption, content] : tabs) {
        buttons.push_back(OptionButton(caption.key, caption.icon).Into(item->openBtn));
        pages.push_back(Column(Title(caption.key), VerticalScroll(content)).Into(item->panels).Hidden());
        ++item;
    }

    // The blur image must be bound before BlurPanelController copies it, hence its earlier place
    // in the chain. The settings panel and the main group are then bound to this same page.
    Sounding(
        Page("Settings", Row(Column(Title("settings.title"), Column(buttons).Gap(kSmallGap)).Width(kSettingsTabsWidth),
                             Overlap(pages).Grow())
                             .Gap(2 * kPadding)
                             .AlignChildren(Align::Start, Align::Stretch)))
        .With<BlurredPanel>()
        .Background(kScrim, 0)
        .Into(panel.blurPanel)
        .With<BlurPanelController>([&](BlurPanelController& blur) { blur.blurImage = panel.blurPanel; })
        .Into(panel.settingsPanel)
        .Into(panel.mainGroup)
        .Hidden()
        .AddTo(canvas.Child(0));
    // Has to follow the build, which fills in the item's button and page. It selects the controls
    // tab, while the screen around it stays hidden.
    items.front().Show(true);
}

}  // namespace oncoming
