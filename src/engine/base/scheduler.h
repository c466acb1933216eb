// What a coroutine can wait for, and the queues from which the game loop resumes it.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/task.h"

namespace oncoming {

struct NextFrame : Awaitable<NextFrame> {
    static void Enlist(std::shared_ptr<TaskState> task);
};

/// After this frame has been drawn.
struct EndOfFrame : Awaitable<EndOfFrame> {
    static void Enlist(std::shared_ptr<TaskState> task);
};

/// After the next physics step.
struct NextFixedStep : Awaitable<NextFixedStep> {
    static void Enlist(std::shared_ptr<TaskState> task);
};

/// Seconds of game time, and at least until the next frame.
struct Delay : Awaitable<Delay> {
    explicit Delay(double seconds) : seconds(seconds) {}
    void Enlist(std::shared_ptr<TaskState> task) const;

    double seconds;
};

namespace Scheduler {

/// Runs `action` on the main thread at the start of a frame. Any thread may call this.
void Post(std::function<void()> action);
void ResumeSoon(std::shared_ptr<TaskState> task);

// The phases, for the game loop.
void RunPosted();
void RunFixedStepWaits();
void RunTimedWaits();
void RunEndOfFrameWaits();
/// Unwinds everything that still waits.
void CancelAll();

}  // namespace Scheduler
}  // namespace oncoming
