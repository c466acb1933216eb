/*
 * Runs work on a small pool of threads and hands each outcome to its `done` on the thread that
 * calls `Deliver`. The pool's mutex guards its queue, while `pending` has no lock, so `Submit`,
 * `Deliver` and `Abandon` must share one thread.
 */
#include "engine/base/workers.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace oncoming::Workers {
namespace {

class Pool {
public:
    // An unknown core count reads as 0 and is raised to 2, giving one worker; 4 cores give three,
    // and 8 or more give six.
    Pool() {
        // One core is left to the main thread.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 7u) - 1;
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }

    std::future<void> Enqueue(std::function<void()> work) {
        const std::scoped_lock lock(mutex_);
        wake_.notify_one();
        return queue_.emplace_back(std::move(work)).get_future();
    }

    void DropQueued() {
        const std::scoped_lock lock(mutex_);
        // Destroying a task that has not run breaks its promise, which makes its future ready, so
        // `Abandon` does not hang on it.
        queue_.clear();
    }

private:
    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // After a stop request this stays true until the queue is empty, so queued work is still
        // done.
        while (wake_.wait(lock, stop, [this] { return !queue_.empty(); })) {
            std::packaged_task<void()> work = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::packaged_task<void()>> queue_;
    // Declared last, hence destroyed first: the threads are joined while the mutex and the queue
    // still exist.
    std::vector<std::jthread> threads_;
};

struct Pending {
    std::future<void> outcome;
    std::function<void(std::exception_ptr)> done;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

std::vector<Pending> pending;

std::exception_ptr FailureOf(std::future<void>& outcome) {
    try {
        outcome.get();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace

void Submit(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
    pending.push_back({ThePool().Enqueue(std::move(work)), std::move(done)});
}

void Deliver(bool wait) {
    // `done` may submit more work, so the loop runs over a list taken out of `pending`.
    for (Pending& item : std::exchange(pending, {})) {
        if (wait || item.outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            item.done(FailureOf(item.outcome));
        } else {
            pending.push_back(std::move(item));
        }
    }
}

void Abandon() {
    if (pending.empty()) return;
    ThePool().DropQueued();
    for (const Pending& item : std::exchange(pending, {})) item.outcome.wait();
}

}  // namespace oncoming::Workers
