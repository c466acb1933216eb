/*
 * Supplies the achievements page and the banner, and leaves their contents to components. The
 * page's grid gets a ShowAllAchievemnts with the achievement data and BuildRow as its row
 * template, and each row built from that carries an AchievementUiRow whose fields point at its
 * texts, icon and progress bar. The banner works the same way through PanelAchievement, so neither
 * builder writes an achievement's text itself.
 */
#include "content/screens/profile/achievement_screens.h"

#include "content/data/game_data.h"
#include "content/screens/profile/menu_page.h"
#include "content/sounds/interface_sounds.h"
#include "game/core/extensions.h"
#include "game/ui/profile/achievement_views.h"
#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr int kColumns = 3;
constexpr float kListWidth = 1180;
constexpr float kRowHeight = 164;
constexpr float kBannerHeight = 76;  ///< Low enough to clear a dialog in the middle of a 16:9 screen.

void BuildRow(Object& object) {
    auto& row = object.Add<AchievementUiRow>();
    row.defaultColor = kCard;
    // A quarter of the way from the card's colour to the good one. The component gets both colours
    // and the background image, so it can switch between them.
    row.greenColor = Lerp(kCard, kGood, 0.25f);
    row.nameFontSize = kHeadingSize;
    Card(Row(Illustration().Size(kLargeTarget).Into(row.imageIcon),
             Column(Heading().Into(row.textName), Caption().Into(row.textDescription)).Gap(kTightGap).Grow())
             .Gap(kPadding)
             .Grow(),
         Figure(kBodySize).TextAlign(Align::End).Into(row.goalCurText), ProgressBar().Into(row.slider))
        .Pad(kPadding)
        .Height(kRowHeight)
        .Outline(kHairline)
        .Into(row.imageBackground)
        .Fill(object);
}

Piece AchievementList() {
    return Grid(kColumns).With<ShowAllAchievemnts>([](ShowAllAchievemnts& list) {
        list.achievementsBase = GameData::Get().achievements;
        // The grid is its own holder: the component sits on the object that lays out the rows in
        // three columns.
        list.contentHolder = list.GetObject();
        list.rowTemplate = BuildRow;
    });
}

}  // namespace

void BuildAchievementsScreen(const MainMenu& menu) {
    Ref<CanvasGroup> page;
    MenuPage(menu, "Achievements",
             Column(Title("menu.achievements"), VerticalScroll(AchievementList())).Width(kListWidth))
        .With<BackBtnActivator>()
        .Into(page)
        .AddTo(*menu.screens);
    // The handler copies `page`, which is empty until the chain above has bound it, so the
    // listener must be added afterwards.
    menu.achievementsButton->onClick.AddListener(menu.achievementsButton.Get(),
                                                 [page] { Extensions::SetActiveAlpha(page, true); });
}

void BuildAchievementBanner(Object& object) {
    auto& banner = object.Add<PanelAchievement>();
    banner.nameFontSize = kHeadingSize;
    const Piece card =
        Row(Icon("trophy-award", kTarget).Tint(kGold),
            Column(Heading().Into(banner.textName), Caption().Into(banner.textDescription)).Gap(kTightGap).Grow(),
            GoldFigure().Into(banner.textGold))
            .Gap(kPadding)
            .Pad({kWideGap, 0})
            .Size(kDialogWidth, kBannerHeight)
            .Background(kSolidPanel, kPanelRadius)
            .Outline(kGold);
    // The empty piece marks a place at the bottom, as high as the banner. The card itself is
    // anchored a fifth of the area's height below the bottom edge, so it starts out of view, and
    // the component has both ends of the movement.
    Overlap(Overlap().Height(kBannerHeight).At(Corner::Bottom).Into(banner.placeForMainPanel),
            Sounding(card, InterfaceSounds::Fanfare()).Floating({{0.5f, -0.2f}, {0.5f, -0.2f}}).Into(banner.mainPanel))
        .Named("AchievementBanner")
        .Pad(kMargin)
        .Fill(object);
}

}  // namespace oncoming
