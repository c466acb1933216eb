/*
 * Keeps count of the bytes that requests reserve against one limit; it allocates nothing for them
 * itself. Bodies and parsed values add to the same total, and bodies also to a sum for their
 * address. Whatever is taken must be given back with the same size, or the total drifts.
 */
#include "services/backend/server/memory_budget.h"

#include <malloc.h>

namespace oncoming {
namespace {

constexpr std::size_t kWorthReturning = 4 << 20;

}  // namespace

bool MemoryBudget::Fits(std::size_t bytes) const {
    // With a limit of 100 MiB, a request of up to 16 KiB fits until the total is 116 MiB, a larger
    // one only until 100 MiB.
    return inUse_ + bytes <= (bytes <= kSmallRequest ? bytes_ + kSmallRequestsSpare : bytes_);
}

bool MemoryBudget::TryTakeForBody(const std::string& address, std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    const auto known = bodiesOf_.find(address);
    const std::size_t ofAddress = known == bodiesOf_.end() ? 0 : known->second;
    // Small bodies skip the address's share but still count towards it. With a limit of 400 MiB, a
    // large body must leave its address at 100 MiB or less.
    if (!Fits(bytes) || (bytes > kSmallRequest && ofAddress + bytes > bytes_ / kShareOfOneAddress)) return false;
    bodiesOf_[address] += bytes;
    Take(bytes);
    return true;
}

void MemoryBudget::GiveBody(const std::string& address, std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    const auto ofAddress = bodiesOf_.find(address);
    if (ofAddress == bodiesOf_.end()) return;
    inUse_ -= bytes;
    if ((ofAddress->second -= bytes) == 0) bodiesOf_.erase(ofAddress);
}

bool MemoryBudget::TryTake(std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    if (!Fits(bytes)) return false;
    Take(bytes);
    return true;
}

void MemoryBudget::Take(std::size_t bytes) {
    inUse_ += bytes;
    highest_ = std::max(highest_, inUse_);
}

void MemoryBudget::Give(std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    inUse_ -= bytes;
}

std::size_t MemoryBudget::InUse() {
    const std::scoped_lock lock(mutex_);
    return inUse_;
}

void MemoryBudget::ReturnFreeMemory() {
    {
        const std::scoped_lock lock(mutex_);
        // Compares the peak with the present: after a peak of 50 MiB, 47 MiB in use returns
        // nothing, and 46 MiB does. The peak then starts again from the present, and the slow trim
        // runs outside the lock.
        if (highest_ < inUse_ + kWorthReturning) return;
        highest_ = inUse_;
    }
    malloc_trim(0);
}

void MemoryBudget::Share::Take(std::size_t bytes) {
    if (!budget_.TryTake(bytes)) throw ServerBusy();
    // Added only after the budget agreed, so the destructor gives back just what was taken.
    taken_ += bytes;
}

}  // namespace oncoming
