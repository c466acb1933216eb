// The whole game, standing at the start of a race against the bot.
#pragma once

#include "engine/base/random.h"
#include "game/core/game_manager.h"
#include "game/race/cars/player_manager.h"
#include "game/race/scoring/car_and_gamescore.h"
#include "game/race/scoring/gamescore.h"
#include "game/support/game_test.h"

namespace oncoming {

class RaceTest : public GameTest {
protected:
    /// Returns at the start signal.
    void StartRace(const std::string& enemy = "Milo", const std::string& scene = "LocationPerformanceTest") {
        if (!playtest) {
            StartGame();
            Random() = RandomSource(1);
        }
        GameManager::currentEnemyName = enemy;
        ASSERT_TRUE(Play("load " + scene + "\nuntil-text \"GO!\""));
    }

    static PlayerManager& Player() { return *GameManager::instance->firstPlayer.playerManager; }
    static PlayerManager& Bot() { return *GameManager::instance->secondPlayer.playerManager; }
    static std::int64_t Score(TypeOfScore kind) { return Gamescore::instance->Score().at(kind); }
};

}  // namespace oncoming
