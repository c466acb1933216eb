// What a driver asks of a car. Touch, keys, the bot, the autopilot and the network all fill in this one record.
#pragma once

#include "engine/base/math.h"

namespace oncoming {

/// Each in 0..1, but `steer` from -1 (left) to 1 (right).
struct DriverInput {
    float throttle = 0;
    float brake = 0;
    float steer = 0;
    float handbrake = 0;
    float boost = 0;

    /// Within range, whatever it held.
    [[nodiscard]] DriverInput Clamped() const {
        return {Clamp01(throttle), Clamp01(brake), Clamp01(steer) - Clamp01(-steer), Clamp01(handbrake),
                Clamp01(boost)};
    }
};

}  // namespace oncoming
