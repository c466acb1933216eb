// How much of something a client may still do: it earns a steady rate, and may save up to a burst.
#pragma once

#include <algorithm>
#include <chrono>

namespace oncoming {

class Allowance {
public:
    using Clock = std::chrono::steady_clock;

    Allowance(double perSecond, double burst) : perSecond_(perSecond), burst_(burst), left_(burst) {}

    /// False, and nothing is spent, when less than `amount` is left.
    bool Spend(double amount, Clock::time_point now = Clock::now()) {
        const std::chrono::duration<double> since = now - last_;
        last_ = now;
        left_ = std::min(left_ + perSecond_ * since.count(), burst_);
        if (amount > left_) return false;
        left_ -= amount;
        return true;
    }

private:
    double perSecond_;
    double burst_;
    double left_;
    Clock::time_point last_ = Clock::now();
};

}  // namespace oncoming
