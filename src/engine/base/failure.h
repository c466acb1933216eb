// How failures travel: most are logged where the engine calls out, and the game goes on; a fatal one ends it.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace oncoming {

/// The program cannot go on: no graphics, a missing asset, a malformed table. The message names the thing.
class FatalError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Logs `failure` as having happened in `where`. A `FatalError` is kept for `ThrowIfFatal` instead.
void ReportFailure(const std::exception_ptr& failure, std::string_view where);

/// Is told of each failure that `ReportFailure` logs, on the thread that reports it. There is one at a time.
void SetFailureObserver(std::function<void(const std::string&)> observer);

/// Throws the first `FatalError` that was reported, if any.
void ThrowIfFatal();

/// Runs `action` and reports what it throws.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        ReportFailure(std::current_exception(), where);
    }
}

/// The type's name as it is written in the source, for messages.
[[nodiscard]] std::string TypeName(const std::type_info& type);

}  // namespace oncoming
