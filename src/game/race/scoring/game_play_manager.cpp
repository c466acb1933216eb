/*
 * Turns the own car's finish, and in survival mode its crash, into one result for Gamescore. The
 * opponent's finish merely sets a flag, which is read when the own car crosses: set gives lose,
 * unset gives win. Gamescore::Finish raises raceFinished, and the listener added here then makes
 * the own car brake.
 */
#include "game/race/scoring/game_play_manager.h"

#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/race/cars/player_manager.h"
#include "game/race/scoring/car_and_gamescore.h"
#include "game/race/scoring/gamescore.h"
#include "game/race/scoring/trigger_on_road.h"

namespace oncoming {

void GamePlayManager::Awake() {
    GlobalEventsManager::crossFinish.AddListener(this, &GamePlayManager::WinLogic);
    TriggerOnRoad::opponentFinished.AddListener(this, [this] { opponentFinished_ = true; });
    Gamescore::raceFinished.AddListener(
        this, [](MatchResult) { GameManager::instance->firstPlayer.playerManager->brake = true; });
    if (GameManager::GameRaceMode == RaceMode::survival) {
        GlobalEventsManager::player_Crashed.AddListener(this, &GamePlayManager::LoseByCrash);
    }
}

void GamePlayManager::WinLogic(PlayerManager& pm) {
    if (GameManager::instance->firstPlayer.playerManager != &pm) {
        return Log::Debug("GamePlayManager: WinLogic(): this pm does not belong to 1st player");
    }
    Gamescore::instance->Finish(pm.carAndGamescore->GetTimeFinish(),
                                opponentFinished_ ? MatchResult::lose : MatchResult::win);
    (opponentFinished_ ? GlobalEventsManager::playerLose : GlobalEventsManager::playerWin).Invoke(pm);
}

// Finish returns true just for the call that ends the race, so a crash after the finish, or a
// second crash, does not send the other player another win.
void GamePlayManager::LoseByCrash() {
    PlayerManager& player = *GameManager::instance->firstPlayer.playerManager;
    if (Gamescore::instance->Finish(player.carAndGamescore->GetTimeFinish(), MatchResult::lose))
        player.SendSecondPlayerWin();
}

}  // namespace oncoming
