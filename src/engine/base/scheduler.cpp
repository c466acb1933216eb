/*
 * Holds parked coroutines in one list per kind of wait and resumes them when the game loop runs
 * the matching phase. Each phase takes its tasks off the list before resuming them, so a task that
 * waits again joins a later round. Posted actions may come from other threads and have a mutex;
 * the wait lists have none and belong to the main thread.
 */
#include "engine/base/scheduler.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/failure.h"
#include "engine/base/task_frames.h"
#include "engine/base/time.h"

namespace oncoming {
namespace {

using Tasks = std::vector<std::shared_ptr<TaskState>>;

struct TimedWait {
    std::shared_ptr<TaskState> task;
    double due;
    std::int64_t frame;  ///< When the wait began.
};

struct Queues {
    std::vector<TimedWait> timed;
    Tasks endOfFrame;
    Tasks fixedStep;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
};

/// Never destroyed: statics that own tasks cancel them as the process ends.
Queues& TheQueues() {
    static auto* const queues = new Queues;
    return *queues;
}

// Emptying the list first lets a resumed task enlist again without invalidating this loop or being
// resumed twice in it.
void ResumeAll(Tasks& tasks) {
    for (const auto& task : std::exchange(tasks, {})) task->Resume();
}

// The lock ends on return, before the actions run, so an action may itself call `Post`.
std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(TheQueues().postedMutex);
    return std::exchange(TheQueues().posted, {});
}

}  // namespace

// A delay of zero is due at once, but the frame test in `RunTimedWaits` holds it until the frame
// count moves on.
void NextFrame::Enlist(std::shared_ptr<TaskState> task) { Delay(0).Enlist(std::move(task)); }

void EndOfFrame::Enlist(std::shared_ptr<TaskState> task) { TheQueues().endOfFrame.push_back(std::move(task)); }

void NextFixedStep::Enlist(std::shared_ptr<TaskState> task) { TheQueues().fixedStep.push_back(std::move(task)); }

void Delay::Enlist(std::shared_ptr<TaskState> task) const {
    TheQueues().timed.push_back({std::move(task), Time::Now() + seconds, Time::FrameCount()});
}

void Scheduler::Post(std::function<void()> action) {
    const std::scoped_lock lock(TheQueues().postedMutex);
    TheQueues().posted.push_back(std::move(action));
}

void Scheduler::ResumeSoon(std::shared_ptr<TaskState> task) {
    Post([task = std::move(task)] { task->Resume(); });
}

void Scheduler::RunPosted() {
    for (const auto& action : TakePosted()) Guarded("posted work", action);
}

void Scheduler::RunFixedStepWaits() { ResumeAll(TheQueues().fixedStep); }

void Scheduler::RunTimedWaits() {
    // Resuming inside `erase_if` would let `Enlist` grow the vector while it is being compacted.
    Tasks due;
    std::erase_if(TheQueues().timed, [&](const TimedWait& wait) {
        if (!wait.task->IsRunning()) return true;
        if (wait.frame == Time::FrameCount() || wait.due > Time::Now()) return false;
        due.push_back(wait.task);
        return true;
    });
    ResumeAll(due);
}

void Scheduler::RunEndOfFrameWaits() { ResumeAll(TheQueues().endOfFrame); }

void Scheduler::CancelAll() {
    Tasks waiting;
    // `Cancel` erases from this set, so the tasks are copied out, and kept alive, before the first
    // one is cancelled.
    for (TaskState* task : TasksWithFrames()) waiting.push_back(task->shared_from_this());
    for (const auto& task : waiting) task->Cancel();

    Queues& queues = TheQueues();
    queues.timed.clear();
    queues.endOfFrame.clear();
    queues.fixedStep.clear();
    // This also discards the resumptions that the cancelling above has just posted for waiters.
    TakePosted();
}

}  // namespace oncoming
