// A fixture with the whole game on a real server, where other games can join it.
#pragma once

#include "game/core/game_manager.h"
#include "game/core/player/data_base.h"
#include "game/core/scenes.h"
#include "game/online/remote_game.h"
#include "game/race/cars/player_manager.h"
#include "game/support/game_test.h"
#include "services/rooms/scene/network.h"
#include "support/server_process.h"

namespace oncoming {

class OnlineTest : public GameTest {
protected:
    /// Seconds; for what takes a few on an idle machine.
    static constexpr float kPatience = 120;

    explicit OnlineTest(std::vector<std::string> serverOptions = {}) : server(std::move(serverOptions)) {}

    void SetUp() override {
        UseServer(server.Address().Text());
        Given("playerName", std::string("Ann"));
        StartGame();
    }

    /// Plays on until that game has run its script to the end.
    [[nodiscard]] testing::AssertionResult Finishes(RemoteGame& game) {
        game.Play("quit");
        if (!WaitUntil([&] { return game.HasEnded(); }, 2 * kPatience))
            return testing::AssertionFailure() << "it goes on";
        const std::string complaints = game.Complaints();
        return complaints.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << complaints;
    }

    /// The menu is back and can be used.
    [[nodiscard]] testing::AssertionResult ReturnsToMenu() {
        if (!WaitUntil([] { return InMenuScene() && !Network::IsConnected() && !Scene::IsLoading(); }, kPatience)) {
            return testing::AssertionFailure() << "still in " << Scene::ActiveName();
        }
        return Play("wait 0.5\ntap \"Race\"");
    }

    static Ref<PlayerManager> OwnCar() { return GameManager::instance->firstPlayer.playerManager; }
    static Ref<PlayerManager> OtherCar() { return GameManager::instance->secondPlayer.playerManager; }

    ServerProcess server;
};

}  // namespace oncoming
