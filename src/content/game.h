// The whole game: the engine, the shared data and the scenes. It begins in the start-up scene.
#pragma once

#include <memory>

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
    Services services_;
    std::unique_ptr<GameData> data_;
};

}  // namespace oncoming
