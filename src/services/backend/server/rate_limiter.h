// Gives each client an allowance that refills over time.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace oncoming {

class RateLimiter {
public:
    /// A client may be this far ahead of the clock.
    explicit RateLimiter(std::chrono::milliseconds credit) : credit_(credit) {}

    /// False, at no cost, when the client cannot afford it now. Any thread may call this.
    [[nodiscard]] bool Spend(const std::string& client, std::chrono::milliseconds cost);

private:
    using Clock = std::chrono::steady_clock;

    const std::chrono::milliseconds credit_;
    std::mutex mutex_;
    std::unordered_map<std::string, Clock::time_point> paidOffAt_;
    Clock::time_point nextSweep_;
};

}  // namespace oncoming
