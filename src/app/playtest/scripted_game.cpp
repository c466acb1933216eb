/*
 * Drives the engine frame by frame in place of a main loop. Waits, taps and drags all come down to
 * `Step`, which runs one frame and paces it when needed. Input is fed between frames, so a `Step`
 * keeps a press apart from its lift.
 */
#include "app/playtest/scripted_game.h"

#include <cstdlib>
#include <thread>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace oncoming {
namespace {

constexpr int kFinger = 0;
constexpr int kDragFrames = 20;

}  // namespace

ScriptedGame::ScriptedGame(const PlaytestOptions& options)
    : window_(options.window),
      realTime_(options.window || std::getenv("ONCOMING_SERVER")),
      engine_({options.dataFolder, options.screenSize, !options.window, !realTime_}) {
    if (options.seed) Random() = RandomSource(*options.seed);
    Step();
}

void ScriptedGame::Step(Drawing drawing) {
    // A hold only slows the loop to real speed: the game still advances by exactly `kFrame`, as
    // the measured time is used only with `realTime_`.
    if (realTime_ || RealTimeHold::Any())
        std::this_thread::sleep_until(frameStart_ + std::chrono::duration<double>(kFrame));
    const Clock::time_point previous = std::exchange(frameStart_, Clock::now());
    const float elapsed = std::chrono::duration<float>(frameStart_ - previous).count();
    engine_.Frame(realTime_ ? std::min(elapsed, Engine::kLongestFrame) : kFrame, window_ ? Drawing::Screen : drawing);
}

void ScriptedGame::Wait(float seconds) {
    (void)WaitUntil([] { return false; }, seconds);
}

bool ScriptedGame::WaitUntil(const std::function<bool()>& holds, float seconds) {
    // The condition comes before the deadline, so one that turns true in the last frame still
    // counts, and one that is already true costs no frame.
    for (const double deadline = Time::Now() + seconds; !holds(); Step()) {
        if (Time::Now() >= deadline || Application::quitRequested) return false;
    }
    return true;
}

void ScriptedGame::Tap(Vec2 position) {
    InputFeed::PointerDown(kFinger, position);
    Step();
    InputFeed::PointerUp(kFinger, position);
    Step();
    Step();
}

void ScriptedGame::Drag(Vec2 from, Vec2 to) {
    InputFeed::PointerDown(kFinger, from);
    Step();
    // The finger rests for a frame before it lifts, so that what follows it can catch up.
    for (int frame = 1; frame <= kDragFrames + 1; ++frame) {
        InputFeed::PointerMove(kFinger, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        Step();
    }
    InputFeed::PointerUp(kFinger, to);
    Step();
    Step();
}

}  // namespace oncoming
