/*
 * Marks a car as finished and braking when it enters the trigger, then tells the race whose car it
 * was. Colliders without a PlayerManager are ignored.
 */
#include "game/race/scoring/trigger_on_road.h"

#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/race/cars/player_manager.h"
#include "game/race/scoring/car_and_gamescore.h"
#include "game/race/scoring/gamescore.h"

namespace oncoming {

void TriggerOnRoad::OnTriggerEnter(Collider& other) {
    auto* car = other.GetObject().Get<PlayerManager>();
    // The flag set below lets a car count once, however many of its colliders enter.
    if (!car || car->carAndGamescore->isFinished) return;
    car->carAndGamescore->brake = car->carAndGamescore->isFinished = true;

    if (GameManager::instance->secondPlayer.playerManager == car) opponentFinished.Invoke();
    if (GameManager::instance->firstPlayer.playerManager == car && !Gamescore::instance->IsFinished()) {
        GlobalEventsManager::crossFinish.Invoke(*car);
    }
}

}  // namespace oncoming
