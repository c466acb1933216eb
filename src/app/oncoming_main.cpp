// The game.
#include "content/game.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"

int main() try {
    oncoming::Engine engine({});
    const oncoming::Game game(engine);
    engine.Run();
    return 0;
} catch (const std::exception& error) {
    // A player who started it from a launcher sees no standard error.
    const std::string message = fmt::format("Oncoming cannot go on: {}", error.what());
    oncoming::Log::Error("{}", message);
    oncoming::Application::ShowFatalMessage(message);
    return 1;
}
