// Threads for pure work, such as making meshes and pictures. The work must not touch scene objects or the graphics API.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/task.h"

namespace oncoming {
namespace Workers {

/// Runs `work` on a worker thread, then `done` on the main thread with what `work` threw, if anything.
void Submit(std::function<void()> work, std::function<void(std::exception_ptr)> done);

/// For the game loop: runs `done` of the finished work, in the order submitted. With `wait`, all work submitted so
/// far is finished first, which makes a run repeatable.
void Deliver(bool wait);

/// Waits for running work and forgets the rest.
void Abandon();

}  // namespace Workers

/// Starts `work` at once, so several can be started and then awaited.
template <class Work, class Result = std::invoke_result_t<Work>>
Task<Result> RunOnWorker(Work work) {
    using Slot = std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>>;
    const auto slot = std::make_shared<Slot>();
    const Completion<Result> completion;
    Workers::Submit(
        [slot, work = std::move(work)]() mutable {
            if constexpr (std::is_void_v<Result>) {
                work();
                slot->emplace();
            } else {
                slot->emplace(work());
            }
        },
        [slot, completion](std::exception_ptr failure) {
            failure ? completion.Reject(std::move(failure)) : completion.Resolve(std::move(**slot));
        });
    return completion.GetTask();
}

}  // namespace oncoming
