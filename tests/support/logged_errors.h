// The check that a test logged the errors it expected, and no others.
#pragma once

#include "engine/base/log.h"

namespace oncoming {

/// Counts the errors logged from its start to its end, and fails the test unless they are `expected`. A fixture
/// declares it before the engine or the game, so that what they log while they shut down is counted too.
class LoggedErrors {
public:
    explicit LoggedErrors(const int& expected) : expected_(expected) {}
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;
    ~LoggedErrors();

private:
    const int& expected_;
    int before_ = Log::ErrorCount();
};

}  // namespace oncoming
