#include "engine/base/failure.h"

#include <utility>

#include <boost/core/demangle.hpp>

#include "engine/base/log.h"
#include "engine/base/task.h"

namespace oncoming {
namespace {

std::exception_ptr firstFatal;

}  // namespace

void ReportFailure(const std::exception_ptr& failure, std::string_view where) {
    try {
        std::rethrow_exception(failure);
    } catch (const FatalError&) {
        if (!firstFatal) firstFatal = failure;
    } catch (const TaskCancelled&) {
        Log::Debug("{}: what it waited for was cancelled", where);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", where, error.what());
    } catch (...) {
        Log::Error("{}: unknown failure", where);
    }
}

void ThrowIfFatal() {
    if (firstFatal) std::rethrow_exception(std::exchange(firstFatal, nullptr));
}

std::string TypeName(const std::type_info& type) {
    constexpr std::string_view kPrefix = "oncoming::";
    const std::string name = boost::core::demangle(type.name());
    return name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : name;
}

}  // namespace oncoming
