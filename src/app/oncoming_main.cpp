// The game.
#include "content/game.h"
#include "engine/base/log.h"

int main() try {
    oncoming::Engine engine({});
    const oncoming::Game game(engine);
    engine.Run();
    return 0;
} catch (const std::exception& error) {
    oncoming::Log::Error("Oncoming cannot go on: {}", error.what());
    return 1;
}
