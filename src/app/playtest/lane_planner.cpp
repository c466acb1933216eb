#include "app/playtest/lane_planner.h"

#include "content/worlds/place.h"

namespace oncoming {
namespace {

// Seconds.
constexpr float kHorizon = 3.6f;
constexpr float kTick = 0.05f;
constexpr float kReaction = 0.3f;
constexpr float kLastMoment = 2.2f;

constexpr float kSideSpeed = 3.6f;  ///< m/s
constexpr float kDeceleration = 8;  ///< m/s²
constexpr Vec2 kMargin{0.35f, 3};   ///< Across and along.

// What a lane is worth, in seconds of free road.
constexpr float kWorthOfStaying = 0.25f;
constexpr float kWorthOfOwnSide = 0.3f;
constexpr float kCostOfAMetre = 0.02f;

float SecondsUntilHit(const RoadUser& self, float offset, float deceleration, std::span<const RoadUser> others) {
    float travelled = 0;
    for (float time = 0; time < kHorizon; time += kTick) {
        travelled += std::max(self.speed - deceleration * time, 0.0f) * kTick;
        const float across = MoveTowards(self.offset, offset, kSideSpeed * std::max(time - kReaction, 0.0f));
        const auto isHit = [&](const RoadUser& other) {
            return std::abs(other.offset - across) < other.halfWidth + self.halfWidth + kMargin.x &&
                   std::abs(other.ahead + other.speed * time - travelled) <
                       other.halfLength + self.halfLength + kMargin.y;
        };
        if (time > kReaction && std::ranges::any_of(others, isHit)) return time;
    }
    return kHorizon;
}

struct Choice {
    float offset;
    float freeSeconds;
    float worth;
};

Choice BestLane(const RoadUser& self, float chosenOffset, float deceleration, std::span<const RoadUser> others) {
    const auto weigh = [&](float offset) {
        const float free = SecondsUntilHit(self, offset, deceleration, others);
        return Choice{offset, free,
                      free + (offset == chosenOffset ? kWorthOfStaying : 0) + (offset > 0 ? kWorthOfOwnSide : 0) -
                          std::abs(offset - self.offset) * kCostOfAMetre};
    };
    return std::ranges::max({weigh(Road::LaneOffset(1)), weigh(Road::LaneOffset(0)), weigh(-Road::LaneOffset(0)),
                             weigh(-Road::LaneOffset(1))},
                            {}, &Choice::worth);
}

}  // namespace

LanePlan PlanLane(const RoadUser& self, float chosenOffset, std::span<const RoadUser> others) {
    const Choice flatOut = BestLane(self, chosenOffset, 0, others);
    if (flatOut.freeSeconds > kLastMoment) return {.offset = flatOut.offset, .clear = flatOut.freeSeconds == kHorizon};
    const Choice braking = BestLane(self, chosenOffset, kDeceleration, others);
    if (braking.freeSeconds > flatOut.freeSeconds) return {.offset = braking.offset, .brake = true};
    return {.offset = flatOut.offset};
}

}  // namespace oncoming
