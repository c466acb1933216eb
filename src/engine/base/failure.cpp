/*
 * Sorts a caught exception by type: the first fatal one is stored until `ThrowIfFatal` rethrows
 * it, a cancellation goes to the debug log, and the rest go to the error log and the observer.
 */
#include "engine/base/failure.h"

#include <mutex>
#include <utility>

#include <boost/core/demangle.hpp>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/base/task.h"

namespace oncoming {
namespace {

PerRun<std::exception_ptr, RunLevel::Engine> firstFatal;
std::mutex observerMutex;
std::function<void(const std::string&)> failureObserver;

// The observer runs while the lock is held, so it must not call `SetFailureObserver` or report an
// ordinary failure itself.
void Announce(const std::string& text) {
    Log::Error("{}", text);
    const std::scoped_lock lock(observerMutex);
    if (failureObserver) failureObserver(text);
}

}  // namespace

void ReportFailure(const std::exception_ptr& failure, std::string_view where) {
    try {
        // Rethrown so that the handlers can pick by type; `FatalError` must come before
        // `std::exception`, its base.
        std::rethrow_exception(failure);
    } catch (const FatalError&) {
        if (!firstFatal) firstFatal = failure;
    } catch (const TaskCancelled&) {
        Log::Debug("{}: what it waited for was cancelled", where);
    } catch (const std::exception& error) {
        Announce(fmt::format("{}: {}", where, error.what()));
    } catch (...) {
        Announce(fmt::format("{}: unknown failure", where));
    }
}

void SetFailureObserver(std::function<void(const std::string&)> observer) {
    const std::scoped_lock lock(observerMutex);
    failureObserver = std::move(observer);
}

void ThrowIfFatal() {
    // The slot is emptied before the throw, so a failure surfaces once and a later one can be
    // stored.
    if (firstFatal) std::rethrow_exception(std::exchange<std::exception_ptr>(firstFatal, nullptr));
}

std::string TypeName(const std::type_info& type) {
    constexpr std::string_view kPrefix = "oncoming::";
    const std::string name = boost::core::demangle(type.name());
    return name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : name;
}

}  // namespace oncoming
