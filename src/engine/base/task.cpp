/*
 * Carries a task from `Begin` through pairs of `Park` and `Resume` to its end in `Finish` or
 * `Cancel`, where the frame is destroyed. `onStack_` is set while the coroutine executes; `Cancel`
 * then just marks it, and the next `Park` or `Finish` unwinds it.
 */
#include "engine/base/task.h"

#include <utility>

#include "engine/base/failure.h"
#include "engine/base/scheduler.h"
#include "engine/base/task_frames.h"

namespace oncoming {

TaskState::~TaskState() {
    if (failure_ && !failureSeen_) ReportFailure(failure_, name_);
}

void TaskState::Begin(std::coroutine_handle<> frame, const char* name) {
    frame_ = frame;
    name_ = name;
    TasksWithFrames().insert(this);
    onStack_ = true;
}

void TaskState::Cancel() {
    if (!IsRunning()) return;
    // The frame's promise may own the last reference to this state, so destroying the frame could
    // free it midway.
    const auto self = shared_from_this();
    status_ = Status::Cancelled;
    if (!onStack_) Unwind();
    // Waiters resume later: cancelling happens in the midst of tearing objects down.
    for (auto& waiter : std::exchange(waiters_, {})) Scheduler::ResumeSoon(std::move(waiter));
}

bool TaskState::Park() {
    onStack_ = false;
    if (IsRunning()) return true;
    Unwind();
    return false;
}

void TaskState::Resume() {
    if (!IsRunning()) return;
    onStack_ = true;
    frame_.resume();
}

void TaskState::Finish() {
    const auto self = shared_from_this();
    if (IsRunning()) status_ = Status::Finished;
    Unwind();
    for (const auto& waiter : std::exchange(waiters_, {})) waiter->Resume();
}

void TaskState::ThrowIfFaulted() {
    if (status_ == Status::Cancelled) throw TaskCancelled();
    if (!failure_) return;
    failureSeen_ = true;
    std::rethrow_exception(failure_);
}

void TaskState::Unwind() {
    if (!frame_) return;
    TasksWithFrames().erase(this);
    // The handle is cleared first, so a destructor in the frame that leads back here finds nothing
    // to destroy.
    std::exchange(frame_, nullptr).destroy();
}

}  // namespace oncoming
