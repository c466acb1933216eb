/*
 * Opens and closes the statistics panel and fills its table. Rows and figures are matched by
 * position alone: the keys in `listOfLocalizedStrings`, the rows built from them in `Awake` and
 * the result of `PlayersFigures` must keep the same order. The figures are read afresh on each
 * `OnEnable`.
 */
#include "game/ui/profile/statistics_panel.h"

#include "engine/widgets/image.h"
#include "game/core/extensions.h"
#include "game/core/player/data_base.h"
#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {
namespace {

constexpr float kFadeSeconds = 0.25f;

std::vector<std::int64_t> PlayersFigures() {
    const StatisticsData& statistics = DataBase::statsData;
    std::vector<std::int64_t> figures{DataBase::playerLevelData.experience.Value(),
                                      DataBase::achievementsData.countOfReceived.Value(), statistics.rating.Value(),
                                      statistics.countOfRaces.Value()};
    // One figure for each enumerator, in the order of the enum. A new `TypeOfScore` therefore
    // needs its key at the same position, ahead of the one for the best drift.
    for (const TypeOfScore kind : EnumValues<TypeOfScore>()) figures.push_back(statistics.score.at(kind).Value());
    figures.push_back(statistics.maxDriftScore.Value());
    return figures;
}

}  // namespace

void PanelStatsController::Activate() {
    AddBackEntry();
    Fade(conditionToActivate_);
}

void PanelStatsController::Activate(bool value) {
    if (value) AddBackEntry();
    Fade(value);
}

void PanelStatsController::AddBackEntry() {
    MainBackBTNController::activateBackBtn.Invoke(true);
    // The callback closes through `Activate(false)`, which adds no further back entry.
    MainBackBTNController::AddNewPanel(this, [this] { Activate(false); });
}

void PanelStatsController::Fade(bool show) {
    Extensions::SetActiveAlpha(canvasGroup, show, kFadeSeconds);
    // Holds what the next `Activate()` will do. Setting it here keeps both overloads in step:
    // after a show it is false, so the next toggle hides.
    conditionToActivate_ = !show;
}

void GeneralStatistics::Awake() {
    Localization::changed.AddListener(this, &GeneralStatistics::ChangeLocale);
    for (const std::string& key : listOfLocalizedStrings) {
        Object& row = contentHolder->Instantiate(rowTemplate);
        auto* cells = row.Get<StatisticsUiRow>();
        if (!cells) return Log::Error("GeneralStatistics: can't get StatisticsUiRow component");
        // The size before the row is added is the row's index, so row 0 gets `colorFirst` and row
        // 1 `colorSecond`.
        row.Require<Image>().color = listRows_.size() % 2 == 0 ? colorFirst : colorSecond;
        listRows_.emplace_back(*cells)->SetLabel(key);
    }
}

void GeneralStatistics::ChangeLocale() {
    Log::Debug("GeneralStatistics: ChangeLocale(): begin");
    for (std::size_t i = 0; i < listRows_.size(); ++i) listRows_[i]->SetLabel(listOfLocalizedStrings[i]);
}

void GeneralStatistics::OnEnable() {
    const std::vector<std::int64_t> figures = PlayersFigures();
    // Surplus figures are ignored, and surplus rows keep the value they had.
    for (std::size_t i = 0; i < std::min(figures.size(), listRows_.size()); ++i) {
        listRows_[i]->SetValue(std::to_string(figures[i]));
    }
}

}  // namespace oncoming
