// The nitro: it empties while in use and fills again while it is left alone.
#pragma once

#include "engine/base/math.h"

namespace oncoming {

class NitroTank {
public:
    static constexpr float kFull = 100;
    /// It boosts only while it holds more than this.
    static constexpr float kDregs = 5;

    void Step(bool wanted, float seconds) {
        boosting_ = wanted && amount_ > kDregs;
        if (boosting_) amount_ -= kUsePerSecond * seconds;
        if (!wanted) amount_ = std::min(amount_ + kRefillPerSecond * seconds, kFull);
    }

    [[nodiscard]] float Amount() const { return amount_; }
    [[nodiscard]] bool IsBoosting() const { return boosting_; }

private:
    static constexpr float kUsePerSecond = 24;
    static constexpr float kRefillPerSecond = 6;

    float amount_ = kFull;
    bool boosting_ = false;
};

}  // namespace oncoming
