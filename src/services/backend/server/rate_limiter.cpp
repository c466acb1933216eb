/*
 * Keeps, for each client, the moment at which its spending is paid off; a cost moves that later,
 * but not beyond now plus the credit.
 */
#include "services/backend/server/rate_limiter.h"

namespace oncoming {

bool RateLimiter::Spend(const std::string& client, std::chrono::milliseconds cost) {
    const std::scoped_lock lock(mutex_);
    const Clock::time_point now = Clock::now();
    if (now >= nextSweep_) {
        nextSweep_ = now + credit_;
        std::erase_if(paidOffAt_, [&](const auto& debt) { return debt.second <= now; });
    }
    Clock::time_point& paidOffAt = paidOffAt_[client];
    // A moment already past counts as now, so idle time saves up nothing extra. With a credit of
    // 10 s and 8 s still owed, a cost of 3 s is refused.
    const Clock::time_point withThis = std::max(paidOffAt, now) + cost;
    if (withThis > now + credit_) return false;
    paidOffAt = withThis;
    return true;
}

}  // namespace oncoming
