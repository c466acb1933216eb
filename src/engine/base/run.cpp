#include "engine/base/run.h"

#include <mutex>
#include <vector>

namespace oncoming {
namespace {

/// Every value, in the order of construction; they are statics, so the list never shrinks.
std::vector<RunValue*>& Values() {
    static std::vector<RunValue*> values;
    return values;
}

/// A static inside a function enrols at its first use, which may be on a worker.
std::mutex& Enrolment() {
    static std::mutex enrolment;
    return enrolment;
}

}  // namespace

RunValue::RunValue(RunLevel level) : level_(level) {
    const std::scoped_lock lock(Enrolment());
    Values().push_back(this);
}

RunScope::RunScope(RunLevel level) : level_(level) {}

RunScope::~RunScope() {
    std::vector<RunValue*> values;
    {
        const std::scoped_lock lock(Enrolment());
        values = Values();
    }
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        if ((*value)->level_ >= level_) (*value)->Restore();
    }
}

}  // namespace oncoming
