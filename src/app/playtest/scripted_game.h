// The real game, with time and the player's hands under a program's control.
#pragma once

#include <chrono>

#include "content/game.h"

namespace oncoming {

struct PlaytestOptions {
    std::filesystem::path dataFolder = DataFolder();
    std::optional<std::uint64_t> seed;
    Size2 screenSize{1280, 720};
    bool window = false;
};

/// With no window and no outside server, game time runs as fast as it can, in equal steps, and nothing is drawn
/// unless asked for. Positions are pixels from the bottom left.
class ScriptedGame {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit ScriptedGame(const PlaytestOptions& options);

    [[nodiscard]] Engine& GetEngine() { return engine_; }

    void Step(Drawing drawing = Drawing::Skip);
    /// Seconds of game time. It ends early when the game is told to quit.
    void Wait(float seconds);
    /// False if `holds` is still not true after that many seconds of game time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& holds, float seconds);

    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to);

private:
    using Clock = std::chrono::steady_clock;

    bool window_;
    bool realTime_;
    Engine engine_;
    Game game_{engine_};
    Clock::time_point frameStart_ = Clock::now();
};

}  // namespace oncoming
