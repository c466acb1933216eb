// Coroutines on the main thread. Calling one starts it, and it runs at once up to its first wait.
//
// A coroutine whose first argument is a `Tracked` (for a method, the object itself) belongs to that owner and is
// unwound when the owner is destroyed. Pass every other argument by value, or as a `Ref`: a reference may dangle
// after a wait. What a coroutine throws goes to whoever awaits it; with nobody, to the log.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <variant>
#include <vector>

#include "engine/base/ref.h"

namespace oncoming {

/// Thrown into a coroutine when what it awaits is cancelled. It is not logged as an error.
class TaskCancelled : public std::runtime_error {
public:
    TaskCancelled() : runtime_error("the task was cancelled") {}
};

/// What a coroutine's frame, its handles and the things that it waits for all share.
class TaskState : public Job, public std::enable_shared_from_this<TaskState> {
public:
    ~TaskState() override;

    void Cancel() override;
    [[nodiscard]] bool IsRunning() const override { return status_ == Status::Running; }
    [[nodiscard]] bool IsFaulted() const { return status_ == Status::Cancelled || failure_; }

    void Begin(std::coroutine_handle<> frame, const char* name);
    /// At a wait. False when the coroutine was cancelled while it ran; it has then been unwound.
    [[nodiscard]] bool Park();
    void Resume();
    void Fail(std::exception_ptr failure) { failure_ = std::move(failure); }
    /// Frees the frame and resumes those who await it.
    void Finish();
    void AddWaiter(std::shared_ptr<TaskState> waiter) { waiters_.push_back(std::move(waiter)); }
    void ThrowIfFaulted();

private:
    enum class Status { Running, Finished, Cancelled };

    void Unwind();

    std::coroutine_handle<> frame_;
    const char* name_ = "a task";
    Status status_ = Status::Running;
    bool onStack_ = false;
    bool failureSeen_ = false;
    std::exception_ptr failure_;
    std::vector<std::shared_ptr<TaskState>> waiters_;
};

/// The base of everything that can be awaited. `Wait::Enlist` is handed the coroutine to resume later.
template <class Wait>
struct Awaitable {
    [[nodiscard]] bool await_ready() const { return false; }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        std::shared_ptr<TaskState> task = frame.promise().state;
        if (task->Park()) static_cast<Wait*>(this)->Enlist(std::move(task));
    }
};

namespace detail {

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct ReturnSlot {
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
    void return_value(T value) { state->value.emplace(std::move(value)); }
};

template <>
struct ReturnSlot<void> {
    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
    void return_void() {}
};

struct FinalWait : std::suspend_always {
    TaskState* task;
    void await_suspend(std::coroutine_handle<>) const noexcept { task->Finish(); }
};

template <class T, class Handle, Job::Kind kind>
struct TaskPromise : ReturnSlot<T> {
    TaskPromise() { static_assert(kind == Job::Kind::Task, "a routine's first argument is its owner"); }

    template <class First, class... Rest>
    explicit TaskPromise(First& first, Rest&...) {
        if constexpr (std::derived_from<std::remove_const_t<First>, Tracked>) {
            owner = &first;
        } else {
            static_assert(kind == Job::Kind::Task, "a routine's first argument is its owner");
        }
    }

    Handle get_return_object() { return Handle(this->state); }

    std::suspend_never initial_suspend(std::source_location where = std::source_location::current()) {
        this->state->Begin(std::coroutine_handle<TaskPromise>::from_promise(*this), where.function_name());
        if (owner) owner->Adopt(this->state, kind);
        return {};
    }

    FinalWait final_suspend() noexcept { return {{}, this->state.get()}; }
    void unhandled_exception() { this->state->Fail(std::current_exception()); }

    const Tracked* owner = nullptr;
};

}  // namespace detail

/// A handle to a coroutine with a result. Dropping the handle does not stop it.
template <class T = void>
class Task : public Awaitable<Task<T>> {
public:
    using promise_type = detail::TaskPromise<T, Task, Job::Kind::Task>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : state_(std::move(state)) {}

    [[nodiscard]] bool IsRunning() const { return state_ && state_->IsRunning(); }
    /// It threw or was cancelled.
    [[nodiscard]] bool IsFaulted() const { return state_ && state_->IsFaulted(); }
    void Cancel() const {
        if (state_) state_->Cancel();
    }

    /// Of a task that has ended; throws what it threw. A result that cannot be copied can be taken only once.
    T Result() const {
        if (!state_ || IsRunning()) throw std::logic_error("the task has no result yet");
        state_->ThrowIfFaulted();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *state_->value;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*state_->value);
        }
    }

    [[nodiscard]] bool await_ready() const { return !IsRunning(); }
    T await_resume() const { return Result(); }
    void Enlist(std::shared_ptr<TaskState> waiter) const { state_->AddWaiter(std::move(waiter)); }

private:
    std::shared_ptr<detail::TaskResult<T>> state_;
};

/// A component's timed routine: a task that also ends when its object is deactivated.
class Routine : public Task<> {
public:
    using promise_type = detail::TaskPromise<void, Routine, Job::Kind::Routine>;
    using Task::Task;
};

/// The other end of a task that no coroutine runs: whoever holds it says when the task has ended, on the main thread.
template <class T = void>
class Completion {
public:
    [[nodiscard]] Task<T> GetTask() const { return Task<T>(state_); }

    /// Only the first outcome counts.
    template <class... Value>
    void Resolve(Value&&... value) const {
        if (!state_->IsRunning()) return;
        state_->value.emplace(std::forward<Value>(value)...);
        state_->Finish();
    }

    void Reject(std::exception_ptr failure) const {
        if (!state_->IsRunning()) return;
        state_->Fail(std::move(failure));
        state_->Finish();
    }

private:
    std::shared_ptr<detail::TaskResult<T>> state_ = std::make_shared<detail::TaskResult<T>>();
};

}  // namespace oncoming
