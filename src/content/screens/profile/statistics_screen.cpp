/*
 * Shows two tables side by side on one menu page. The figures come from a GeneralStatistics that
 * receives a row template and a list of labels, whereas the leaderboard's rows are built here in
 * advance and handed to a RatingUi. A PanelStatsController holds the page's canvas group and opens
 * the page when the menu's button is clicked.
 */
#include "content/screens/profile/statistics_screen.h"

#include "content/data/game_data.h"
#include "content/screens/profile/menu_page.h"
#include "game/ui/profile/rating_ui.h"
#include "game/ui/profile/statistics_panel.h"

namespace oncoming {
namespace {

using namespace Theme;

constexpr float kTablesWidth = 1100;
constexpr float kRowHeight = 44;
constexpr int kLeaderboardRows = 11;

// Labels in the order of the table: four fixed ones, one for each kind of score in the order of
// the enumeration, and the best drift last. With three kinds that would make eight, the best drift
// at index 7. A new kind of score therefore needs a text under "statistics." and its name, and it
// moves the last label down.
std::vector<std::string> FigureKeys() {
    std::vector<std::string> keys{"statistics.experience", "menu.achievements", "statistics.rating",
                                  "statistics.races"};
    for (const TypeOfScore kind : EnumValues<TypeOfScore>()) keys.push_back("statistics." + NameOf(kind));
    keys.emplace_back("statistics.best_drift");
    return keys;
}

// Both tables use this, so their rows share height, padding and background.
Piece TableRow(const PieceOrList auto&... cells) {
    return Row(cells...).Height(kRowHeight).Pad({kPadding, 0}).Background(kCard, kRadius);
}

void BuildFigureRow(Object& object) {
    auto& row = object.Add<StatisticsUiRow>();
    TableRow(Body().Grow().Into(row.textLabel), Figure().Into(row.textValue)).Fill(object);
}

Piece FigureTable() {
    // The rows touch, so it is the two colours given to the component, not a gap, that can set
    // neighbours apart.
    return Column().Gap(0).With<GeneralStatistics>([](GeneralStatistics& table) {
        table.contentHolder = table.GetObject();
        table.rowTemplate = BuildFigureRow;
        table.listOfLocalizedStrings = FigureKeys();
        table.colorFirst = kCard;
        table.colorSecond = kClear;
    });
}

void BuildLeaderboardRow(Object& object) {
    auto& row = object.Add<RatingUiRow>();
    row.uIART = GameData::Get().art;
    row.defaultColor = kCard;
    row.greenColor = Lerp(kCard, kGood, 0.25f);
    // Rows start hidden, because all eleven exist before there is any player to show in them.
    TableRow(Figure().Width(kTarget).Into(row.place), Portrait(kRowHeight - kSmallGap).Into(row.avatar),
             Body().Grow().Into(row.nickname), Figure().Into(row.ratingValue))
        .Into(row.backgroundImg)
        .Hidden()
        .Fill(object);
}

Piece Leaderboard() {
    return Column().Gap(kTightGap).With<RatingUi>([](RatingUi& board) {
        // The rows are made and stored from the top down, so the index in `ratingRows` is also the
        // position on the board.
        for (int i = 0; i < kLeaderboardRows; ++i) {
            board.ratingRows.emplace_back(board.GetObject().Instantiate(BuildLeaderboardRow).Require<RatingUiRow>());
        }
    });
}

Piece Table(const char* icon, const char* key, Piece rows) {
    return Panel(Row(Icon(icon).Tint(kAccent), Heading(key)), rows.Grow()).Tint(kSolidPanel);
}

}  // namespace

void BuildStatisticsScreen(Object& scene, const MainMenu& menu) {
    // The controller has an object of its own outside the page, which starts hidden, so it does
    // not depend on the page being active.
    auto& controller = scene.AddChild("Statistics").Add<PanelStatsController>();
    // The figures and the leaderboard share the spare width three to two.
    const Piece figures = Table("chart-bar", "menu.statistics", VerticalScroll(FigureTable())).Grow(3);
    const Piece leaders =
        Table("trophy", "statistics.leaderboard", OrEmpty(Leaderboard(), "statistics.leaderboard_empty")).Grow(2);
    MenuPage(menu, "StatisticsPage",
             Row(figures, leaders).AlignChildren(Align::Start, Align::Stretch).Width(kTablesWidth))
        .Into(controller.canvasGroup)
        .AddTo(*menu.screens);
    // The handler keeps a reference to the controller, which is also passed as the listener's
    // owner.
    menu.statisticsButton->onClick.AddListener(&controller, [&controller] { controller.Activate(); });
}

}  // namespace oncoming
