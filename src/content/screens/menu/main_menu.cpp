/*
 * Builds the main menu on its own canvas: the entries and the race button, the choice of mode that
 * opens over them, and a waiting note on top. The controller is created first, and each piece then
 * binds its parts to the controller or to the returned `MainMenu`. Modes that the controller can
 * start are wired here, while buttons handed back in `MainMenu` are left for the caller to
 * connect.
 */
#include "content/screens/menu/main_menu.h"

#include "content/screens/kit/kit.h"
#include "game/ui/settings/ui_settings_controller.h"
#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {
namespace {

using namespace Theme;
using Menu = MainMenuUIController;

constexpr float kMenuWidth = 280;
constexpr float kRaceButtonHeight = 88;
constexpr float kModesWidth = 1180;
constexpr float kModesHeight = 440;
constexpr float kModeIcon = 56;
constexpr float kCampaignIcon = 190;

// `key` serves both as the text to look up and as the object's name, so renaming a key also
// changes the name by which the button is found.
Piece Entry(const char* key, const char* icon) {
    return Clickable(Row(Icon(icon).Tint(kAccent), Heading(key)))
        .Named(key)
        .Gap(kPadding)
        .Pad({kPadding, 0})
        .Height(kTarget + kSmallGap)
        .Background(kPanel, kRadius)
        .Outline(kHairline);
}

// Shows the panel and then registers it with the back button's controller. `chooseModePanel` has
// to be bound by then, which holds because this runs on a click.
void OpenModes(Menu& menu) {
    menu.ActivateChooseModePanel(true);
    MainBackBTNController::AddNewPanel(menu.chooseModePanel);
}

Piece MainButtons(MainMenu& built, Menu& menu) {
    return Page("MainButtons",
                Column(Entry("menu.garage", "car").Into(built.garageButton),
                       Entry("menu.profile", "account").Into(built.profileButton),
                       Entry("menu.achievements", "trophy-award").Into(built.achievementsButton),
                       Entry("menu.statistics", "chart-bar").Into(built.statisticsButton),
                       Entry("settings.title", "settings").OnClick([] { UISettingsController::Get().Activate(); }))
                    .Gap(kSmallGap)
                    .Width(kMenuWidth)
                    .At(Corner::BottomLeft),
                MainButton("menu.race", "flag-checkered")
                    .FontSize(kTitleSize)
                    .Edit<Button>([](Button& button) {
                        // The button's font is enlarged, but its icon has a size of its own and
                        // must be set to match. This expects the icon to be the first child.
                        button.GetObject().Child(0).Require<Widget>().layout.size = Vec2(kTitleSize + kTightGap);
                    })
                    .Size(kMenuWidth, kRaceButtonHeight)
                    .At(Corner::BottomRight)
                    .OnClick([&menu] { OpenModes(menu); }));
}

// The colour is mixed into the panel at 35%: a channel of 0.2 in the panel and 0.8 in the colour
// gives 0.2 + 0.35 * 0.6 = 0.41.
Piece ModeCard(Piece content, const std::string& key, Color color) {
    return Clickable(content.Named(key).Pad(kWideGap).Background(kSolidPanel, kPanelRadius))
        .Fading(Lerp(kSolidPanel, color, 0.35f), kUp)
        .Outline(color.WithAlpha(0.45f));
}

// The description's key derives from the title's, so `mode.single` also needs a text for
// `mode.single.about`. The spacer pushes both texts to the bottom of the card.
Piece Mode(const std::string& key, const char* icon, Color color) {
    return ModeCard(
        Column(Icon(icon, kModeIcon).Tint(color).AlignX(Align::Start), Spacer(), Heading(key), Caption(key + ".about"))
            .Gap(kTightGap),
        key, color);
}

// The campaign card has no click handler here; it leaves through `built.campaignButton`. It grows
// by 2 against 3 for the other four, so it takes about two fifths of the width.
Piece ModeChoice(MainMenu& built, Menu& menu) {
    const Piece campaign = ModeCard(Column(Overlap(Icon("earth", kCampaignIcon).Tint(kAccent)).Grow(),
                                           Title("mode.campaign"), Body("mode.campaign.about").Tint(kMutedText))
                                        .Gap(kTightGap),
                                    "mode.campaign", kAccent);
    const auto pair = [](Piece left, Piece right) {
        return Row(left.Grow(), right.Grow()).AlignChildren(Align::Start, Align::Stretch).Grow();
    };
    const Piece others =
        Column(pair(Mode("mode.single", "flag-checkered", kGold).OnClick(menu, &Menu::StartSinglePlayGame),
                    Mode("mode.online", "account-multiple", kInfo).OnClick(menu, &Menu::StartMultyPlayerGame)),
               pair(Mode("mode.survival", "heart-pulse", kDanger).OnClick(menu, &Menu::StartSurviveGame),
                    Mode("mode.free_drive", "city", kGood).OnClick(menu, &Menu::StartFreeDrive)));
    return Frosted(Sounding(
        Page("ModeChoice",
             Column(Title("mode.title"), Row(Piece(campaign).Grow(2).Into(built.campaignButton), Piece(others).Grow(3))
                                             .AlignChildren(Align::Start, Align::Stretch)
                                             .Height(kModesHeight))
                 .Width(kModesWidth)
                 .At(Corner::Middle))));
}

}  // namespace

// `Into` writes to the local `built`, so the pieces have to be added to the canvas before it is
// returned. The order of adding is the order of layers: background, main panel, modes, waiting
// note.
MainMenu BuildMainMenu(Object& scene) {
    Object& screens = AddScreenCanvas(scene, "MainCanvas");
    auto& menu = scene.AddChild("MainMenu").Add<Menu>();
    MainMenu built{.controller = menu, .screens = screens};

    Block(kBackdrop.WithAlpha(0)).Named("Background").Into(menu.mainBG).Hidden().AddTo(screens);
    Overlap(MainButtons(built, menu).Into(menu.mainPanelBtnsPanelCG),
            Overlap().Named("Garage").Into(built.garage).Into(menu.garagePanelBtnsPanelCG).Hidden())
        .Named("MainPanel")
        .Into(menu.mainPanelCG)
        .AddTo(screens);
    ModeChoice(built, menu).Into(menu.chooseModePanel).Hidden().AddTo(screens);
    Panel(Spinner(), Body("menu.waiting"))
        .Named("Waiting")
        .Pad(kWideGap)
        .At(Corner::Middle)
        .Into(menu.waitIconGo)
        .Hidden()
        .AddTo(screens);
    return built;
}

}  // namespace oncoming
