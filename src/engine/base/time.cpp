/*
 * Counts the live `RealTimeHold` objects in an atomic, so threads may create and destroy them
 * concurrently.
 */
#include "engine/base/time.h"

#include <atomic>

namespace oncoming {
namespace {

std::atomic<int> holds;

}  // namespace

RealTimeHold::RealTimeHold() { ++holds; }

RealTimeHold::~RealTimeHold() { --holds; }

bool RealTimeHold::Any() { return holds > 0; }

}  // namespace oncoming
