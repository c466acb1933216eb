// The whole game: the engine, the shared data and the scenes. It begins in the start-up scene.
#pragma once

#include <memory>

#include "engine/base/run.h"
#include "engine/loop/engine.h"
#include "services/session/services.h"

namespace oncoming {

struct GameData;

class Game {
public:
    /// Throws `FatalError` when something that the game needs is missing or unusable.
    explicit Game(Engine& engine);
    ~Game();

private:
    /// The game's statics: its stores, hubs and events. It ends last, so that nothing of this game reaches the next.
    RunScope run_{RunLevel::Game};
    Services services_;
    std::unique_ptr<GameData> data_;
};

}  // namespace oncoming
