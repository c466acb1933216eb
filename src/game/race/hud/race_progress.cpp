/*
 * Drives the race's progress widgets in two ways. The names, the finish icon and the road's length
 * wait for the start event, which also subscribes the length to the measuring event. The bars and
 * the leader's percentage are instead worked out afresh every frame from each car's remaining
 * distance.
 */
#include "game/race/hud/race_progress.h"

#include "engine/widgets/localization.h"
#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/race/cars/player_manager.h"
#include "game/race/roads/road_root_manager.h"
#include "game/race/scoring/car_and_gamescore.h"

namespace oncoming {
namespace {

/// In the player's language, which may write "4,2" for 4.2.
std::string WithDecimalPoint(std::string number) {
    const std::string point = Localization::Get("number.decimal_point");
    // A number without a dot comes back unchanged.
    if (const auto dot = number.find('.'); dot != std::string::npos) number.replace(dot, 1, point);
    return number;
}

}  // namespace

void DistanceToFinish::Start() {
    iconFinish->SetActive(false);
    lengthLabel->GetObject().SetActive(false);
    GlobalEventsManager::startRace.AddListener(this, &DistanceToFinish::SetStartInfo);
}

void DistanceToFinish::SetStartInfo() {
    firstPlayerName->SetText(GameManager::instance->firstPlayer.playerName);
    secondPlayerName->SetText(GameManager::instance->secondPlayer.playerName);
    iconFinish->SetActive(true);
    lengthLabel->GetObject().SetActive(true);
    eventUpdateDistances.AddListener(this, &DistanceToFinish::UpdateDistances);
}

void DistanceToFinish::UpdateDistances() {
    // Rounded to tenths of a kilometre: 4260 m gives 4.3, written "4,3" where the point is a
    // comma.
    const float length = ConvertMetersToKm(RoadRootManager::RacedRoad()->MaxDistance());
    lengthLabel->SetKey("race.length", {{"km", WithDecimalPoint(fmt::format("{}", length))}});
}

void DistanceViewController::UpdateDisplay() {
    const RoadGraph* road = RoadRootManager::RacedRoad();
    const Ref<PlayerManager> first = GameManager::instance->firstPlayer.playerManager;
    const Ref<PlayerManager> second = GameManager::instance->secondPlayer.playerManager;
    if (!road || !first || !second) return;

    // The share already driven: with 1000 m left of 4000 the bar stands at 0.75, and the text
    // reads 75%.
    playerSlider1->fillAmount = 1 - first->carAndGamescore->distanceToFinish / road->MaxDistance();
    playerSlider2->fillAmount = 1 - second->carAndGamescore->distanceToFinish / road->MaxDistance();
    // On a tie this is false, so the second player's text carries the percentage.
    const bool firstLeads = playerSlider1->fillAmount > playerSlider2->fillAmount;
    const std::string percent =
        fmt::format("{}%", RoundToInt((firstLeads ? playerSlider1 : playerSlider2)->fillAmount * 100));
    playerDistanceText1->SetText(firstLeads ? percent : "");
    playerDistanceText2->SetText(firstLeads ? "" : percent);
}

}  // namespace oncoming
