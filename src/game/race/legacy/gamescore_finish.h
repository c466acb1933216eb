// The finish screen from before the present one: a slow reveal of the result, the players and the score.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/core/campaign/company_save_data_base.h"
#include "game/core/player/statistics_data.h"

namespace oncoming {

class GamescoreFinish : public Component {
public:
    /// What the rated match that has just ended was worth.
    static inline PerRun<Event<int>> setRatingChangeEvent;

    Ref<Object> panel;
    std::vector<Ref<Object>> panelsToHide;
    Ref<Image> background;
    Ref<Label> title;
    /// The medals light up in their own colours; hardest first.
    std::array<Ref<Image>, 3> medals;
    std::array<Color, 3> medalColors;
    Ref<Label> firstPlayerName;
    Ref<Label> secondPlayerName;
    OrderedMap<TypeOfScore, Ref<Label>> scoreTexts;
    Ref<Label> dollarsByScoreText;
    Ref<Label> dollarsText;
    Ref<Label> experienceText;
    Ref<Label> ratingText;
    Injected<CompanySaveDataBase> companySaveData{this};

    Routine FinishGames(RaceScore score, MatchResult matchResult);

private:
    void Awake() override;
    void SetDollarsByScore(std::int64_t value) { dollarsByScoreText->SetText(std::to_string(value)); }
    void SetDollarsChangeAtUi(std::int64_t value) { dollarsText->SetText(std::to_string(value)); }
    void SetExperienceChangeAtUi(int value) { experienceText->SetText(std::to_string(value)); }
    void SetRatingChangeAtUi(int value) { ratingText->SetText(std::to_string(value)); }
    void RecordWin(std::int64_t total);
};

}  // namespace oncoming
