// A one-slot lock for coroutines: `const auto turn = co_await lock.Acquire();`
#pragma once

#include <deque>
#include <memory>

#include "engine/base/scheduler.h"

namespace oncoming {

/// Turns are given in the order asked for.
class AsyncLock {
public:
    /// The lock is held, or queued for, while this exists.
    using Turn = std::shared_ptr<const void>;

    class Wait : public Awaitable<Wait> {
    public:
        [[nodiscard]] bool await_ready() const { return place_->queue->front() == place_.get(); }
        [[nodiscard]] Turn await_resume() { return std::move(place_); }
        void Enlist(std::shared_ptr<TaskState> task) { place_->task = std::move(task); }

    private:
        friend class AsyncLock;

        struct Place {
            std::shared_ptr<std::deque<Place*>> queue;
            std::shared_ptr<TaskState> task;

            ~Place() {
                const bool held = queue->front() == this;
                std::erase(*queue, this);
                if (held && !queue->empty()) Scheduler::ResumeSoon(std::move(queue->front()->task));
            }
        };

        std::shared_ptr<Place> place_ = std::make_shared<Place>();
    };

    [[nodiscard]] Wait Acquire() {
        Wait wait;
        wait.place_->queue = queue_;
        queue_->push_back(wait.place_.get());
        return wait;
    }

    [[nodiscard]] bool IsHeld() const { return !queue_->empty(); }

private:
    std::shared_ptr<std::deque<Wait::Place*>> queue_ = std::make_shared<std::deque<Wait::Place*>>();
};

}  // namespace oncoming
