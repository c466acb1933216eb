#include "services/backend/server/memory_budget.h"

#include <malloc.h>

namespace oncoming {
namespace {

constexpr std::size_t kWorthReturning = 4 << 20;

}  // namespace

bool MemoryBudget::TryTake(std::size_t bytes) {
    const std::size_t room = bytes <= kSmallRequest ? bytes_ + kSmallRequestsSpare : bytes_;
    std::size_t inUse = inUse_.load();
    do {
        if (inUse + bytes > room) return false;
    } while (!inUse_.compare_exchange_weak(inUse, inUse + bytes));
    std::size_t highest = highest_.load();
    while (inUse + bytes > highest && !highest_.compare_exchange_weak(highest, inUse + bytes)) {
    }
    return true;
}

void MemoryBudget::ReturnFreeMemory() {
    const std::size_t inUse = inUse_.load();
    if (highest_.load() < inUse + kWorthReturning) return;
    highest_ = inUse;
    malloc_trim(0);
}

void MemoryBudget::Share::Take(std::size_t bytes) {
    if (!budget_.TryTake(bytes)) throw ServerBusy();
    taken_ += bytes;
}

}  // namespace oncoming
