#include "engine/base/run.h"

#include <vector>

namespace oncoming {
namespace {

/// Every value, in the order of construction; they are statics, so the list never shrinks.
std::vector<RunValue*>& Values() {
    static std::vector<RunValue*> values;
    return values;
}

}  // namespace

RunValue::RunValue(RunLevel level) : level_(level) { Values().push_back(this); }

RunScope::RunScope(RunLevel level) : level_(level) {}

RunScope::~RunScope() {
    std::vector<RunValue*>& values = Values();
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        if ((*value)->level_ >= level_) (*value)->Restore();
    }
}

}  // namespace oncoming
