// Owns the engine's modules and runs them in order, one frame at a time.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/base/event.h"
#include "engine/base/files.h"
#include "engine/base/math.h"
#include "engine/base/run.h"
#include "engine/render/picture.h"

namespace oncoming {

struct EngineOptions {
    std::filesystem::path dataFolder = DefaultDataFolder();
    Size2 screenSize{1280, 720};
    /// No display and no sound card are used.
    bool offscreen = false;
    /// A frame waits for the workers, so that the same input always gives the same game.
    bool repeatable = false;
};

enum class Drawing {
    Screen,
    /// The frame also waits for the graphics device to finish, so that it can be timed.
    ScreenAndWait,
    /// Only what game code can observe: textures that it asks for or reads back.
    Skip,
};

/// There is one at a time. The state that lives for its run, such as the clock and the input, ends with it.
class Engine {
public:
    /// After a longer stall the game slows down rather than leaping ahead.
    static constexpr float kLongestFrame = 0.25f;

    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Raised first in every frame, for the network's clients.
    Event<> frameBegan;

    /// Advances the game by `seconds`. Throws a `FatalError` that any part of the frame met.
    void Frame(float seconds, Drawing drawing = Drawing::Screen);
    /// Runs frames in real time until the player quits.
    void Run();
    /// Tells the components that the game is ending and saves what they write. A `FatalError` if that fails.
    void Quit();

    /// Draws the game as it stands, without advancing it.
    [[nodiscard]] Picture Screenshot();
    /// How long the latest drawn frame spent on drawing.
    [[nodiscard]] std::chrono::nanoseconds DrawingTime() const { return drawingTime_; }

private:
    struct Modules;

    void Simulate();
    void Draw(Drawing drawing);

    std::unique_ptr<Modules> modules_;
    /// Ends before the modules, so that what it held is given back to them.
    RunScope run_{RunLevel::Engine};
    std::chrono::nanoseconds drawingTime_{};
    bool repeatable_;
    bool paused_ = false;
};

}  // namespace oncoming
