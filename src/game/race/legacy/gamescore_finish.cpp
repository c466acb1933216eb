/*
 * Plays the finish screen as one timed routine: it hides the other panels, shows the title over a
 * darkening background, records a win, then reveals the names and the score row by row. The money,
 * experience and rating texts stand outside that sequence and change whenever their events fire. A
 * win also goes into the campaign save and lights the medals.
 */
#include "game/race/legacy/gamescore_finish.h"

#include "game/core/economy/money_manager.h"
#include "game/core/economy/player_level_manager.h"
#include "game/core/game_analytics.h"
#include "game/core/game_manager.h"
#include "game/ui/shell/upper_panel_controller.h"

namespace oncoming {
namespace {

// Seconds.
constexpr float kUntilTitle = 1.5f;
constexpr float kDarkening = 2;
constexpr float kUntilScore = 5.5f;
constexpr float kRowPause = 0.3f;

}  // namespace

void GamescoreFinish::Awake() {
    companySaveData->Load();
    MoneyManager::setDollarsByScoreChangeEvent.AddListener(this, &GamescoreFinish::SetDollarsByScore);
    MoneyManager::setTotalDollarsChangeEvent.AddListener(this, &GamescoreFinish::SetDollarsChangeAtUi);
    PlayerLevelManager::setExperienceChangeEvent.AddListener(this, &GamescoreFinish::SetExperienceChangeAtUi);
    setRatingChangeEvent.AddListener(this, &GamescoreFinish::SetRatingChangeAtUi);
    panel->SetActive(false);
}

// The score is taken by value because the routine outlives the call; a reference could dangle
// across the waits.
Routine GamescoreFinish::FinishGames(RaceScore score, MatchResult matchResult) {
    for (const Ref<Object>& other : panelsToHide) other->SetActive(false);
    panel->SetActive(true);
    // The money and experience that the bar shows have just changed.
    UpperPanelController::activateEvent.Invoke(true);

    co_await Delay(kUntilTitle);
    Tween::Run(*this, kDarkening, [this](float share) { background->color.a = share; });
    // Any result but a win gets the losing title.
    title->SetKey(matchResult == MatchResult::win ? "finish.win" : "finish.lose");
    if (matchResult == MatchResult::win) RecordWin(score.at(TypeOfScore::result));

    // The score's time counts from the start, so this waits 5.5 - 1.5 = 4 s, long enough for the 2
    // s darkening to end.
    co_await Delay(kUntilScore - kUntilTitle);
    firstPlayerName->SetText(GameManager::instance->firstPlayer.playerName);
    secondPlayerName->SetText(GameManager::instance->secondPlayer.playerName);
    for (const auto& [kind, value] : score) {
        scoreTexts.at(kind)->SetText(std::to_string(value));
        co_await Delay(kRowPause);
    }
}

void GamescoreFinish::RecordWin(std::int64_t total) {
    const LocationData& location = *GameManager::currentLocationData;
    const EnemyCardItem& card = location.GetEnemyCardItem();
    GameAnalytics::LogEvent(fmt::format("Win_Race_Location_{}_enemyName_{}", Scene::ActiveName(), card.name));
    companySaveData->SetEnemyState(location.locationIndex, card.name, EnemyCardState::Defeated);
    companySaveData->Save();

    // In the same order as the medals. With thresholds of 3000, 2000 and 1000, a total of 2500
    // lights the second and third and leaves the first as it was.
    const std::array thresholds{card.BestResult.result, card.RegulaResult.result, card.BadResult.result};
    for (std::size_t i = 0; i < medals.size(); ++i) {
        if (static_cast<float>(total) >= thresholds[i]) medals[i]->color = medalColors[i];
    }
}

}  // namespace oncoming
