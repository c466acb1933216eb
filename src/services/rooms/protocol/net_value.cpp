/*
 * Checks single values for unusable numbers, and completes a partial update from the one before
 * it, place by place.
 */
#include "services/rooms/protocol/net_value.h"

namespace oncoming {

bool IsSound(const NetValue& value) {
    constexpr float kUnitTolerance = 0.1f;
    const auto finite = [](float number) { return std::isfinite(number); };
    if (const auto* number = std::get_if<float>(&value)) return finite(*number);
    if (const auto* numbers = std::get_if<std::vector<float>>(&value)) return std::ranges::all_of(*numbers, finite);
    if (const auto* vector = std::get_if<Vec3>(&value)) return IsFinite(*vector);
    // A length of 0.95 passes and 1.2 does not; a not-a-number fails, as its comparison is false.
    if (const auto* rotation = std::get_if<Quat>(&value)) return std::abs(glm::length(*rotation) - 1) < kUnitTolerance;
    return true;
}

bool FillDelta(NetValues& delta, const NetValues& previous) {
    for (std::size_t i = 0; i < delta.size(); ++i) {
        if (!std::holds_alternative<Unchanged>(delta[i])) continue;
        // Only a gap needs an older value, so `delta` may be the longer. On failure, earlier gaps
        // stay filled.
        if (i >= previous.size()) return false;
        delta[i] = previous[i];
    }
    return true;
}

}  // namespace oncoming
