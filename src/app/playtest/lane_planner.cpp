/*
 * Rates four lanes, two on each side of the road's middle, by playing the next seconds forward in
 * small ticks. SecondsUntilHit tells how long a lane stays free, BestLane weighs that against
 * habit, side and queues, and PlanLane does this at full throttle and, if that leaves too little
 * time, again under braking. Nothing is kept between calls; the caller passes in the offset chosen
 * last.
 */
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
// m/s, a little below and above the traffic.
constexpr float kSlowest = 14;
constexpr float kTrafficPace = 22;
constexpr float kDeceleration = 8;  ///< m/s²
constexpr float kAcceleration = 2.5f;
constexpr Vec2 kMargin{0.35f, 3};  ///< Across and along.
constexpr float kQueueLength = 45;

// What a lane is worth, in seconds of free road.
constexpr float kWorthOfStaying = 0.25f;
constexpr float kWorthOfOwnSide = 0.5f;
constexpr float kCostOfOuterLane = 0.1f;  ///< For each metre from the middle.
constexpr float kCostOfQueueing = 1.2f;
constexpr float kCostOfAMetre = 0.02f;

// Others are taken to keep their speed and offset. A negative deceleration speeds the car up, and
// its speed stops at zero, so hard braking never carries it backwards. With no hit it returns
// kHorizon itself, which PlanLane compares for equality.
float SecondsUntilHit(const RoadUser& self, float offset, float deceleration, std::span<const RoadUser> others) {
    float travelled = 0;
    for (float time = 0; time < kHorizon; time += kTick) {
        travelled += std::max(self.speed - deceleration * time, 0.0f) * kTick;
        // The car holds its line for the reaction time and then slides across at a steady pace:
        // after 1.3 s it has moved up to 3.6 m. Hits before that are passed over, as they are the
        // same for every lane.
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
    bool queued;
};

Choice BestLane(const RoadUser& self, float chosenOffset, float deceleration, std::span<const RoadUser> others) {
    const auto weigh = [&](float offset) {
        const float free = SecondsUntilHit(self, offset, deceleration, others);
        // Only traffic going the same way makes a queue; an oncoming car is already counted in the
        // free seconds.
        const bool queued = std::ranges::any_of(others, [&](const RoadUser& other) {
            return other.speed >= 0 && other.ahead > 0 && other.ahead < kQueueLength &&
                   std::abs(other.offset - offset) < other.halfWidth;
        });
        // Everything is in seconds, so the terms add up. A free lane at offset 2, chosen before
        // and already reached, is worth 3.6 + 0.25 + 0.5 - 0.2 = 4.15. The exact comparison holds
        // because the offset comes back unchanged from an earlier choice.
        const float worth = (offset == chosenOffset ? kWorthOfStaying : 0) + (offset > 0 ? kWorthOfOwnSide : 0);
        const float cost = (queued ? kCostOfQueueing : 0) + std::abs(offset) * kCostOfOuterLane +
                           std::abs(offset - self.offset) * kCostOfAMetre;
        return Choice{offset, free, free + worth - cost, queued};
    };
    // On a tie the first in this list wins, which puts the driver's own side before the other.
    return std::ranges::max({weigh(Road::LaneOffset(1)), weigh(Road::LaneOffset(0)), weigh(-Road::LaneOffset(0)),
                             weigh(-Road::LaneOffset(1))},
                            {}, &Choice::worth);
}

}  // namespace

LanePlan PlanLane(const RoadUser& self, float chosenOffset, std::span<const RoadUser> others) {
    const Choice flatOut = BestLane(self, chosenOffset, -kAcceleration, others);
    // Boxed in behind traffic, it drops back until it has room to pull out.
    const bool flanked = std::ranges::any_of(others, [&](const RoadUser& other) {
        // Level with the car or nearly so, in any lane: for two cars 4 m long, within 2 + 2 + 6 =
        // 10 m.
        return other.speed >= 0 && std::abs(other.ahead) < other.halfLength + self.halfLength + 2 * kMargin.y;
    });
    const bool hemmedIn = self.speed < kTrafficPace && (flatOut.freeSeconds < kHorizon || (flatOut.queued && flanked));
    // The brake is let go at 14 m/s, so the car falls behind the traffic without coming to a
    // stand.
    if (hemmedIn) return {.offset = flatOut.offset, .brake = self.speed > kSlowest};
    if (flatOut.freeSeconds > kLastMoment) return {.offset = flatOut.offset, .clear = flatOut.freeSeconds == kHorizon};
    // Braking is worth it only if it buys time. If a hit comes no later at full throttle, the car
    // keeps its speed and moves over.
    const Choice braking = BestLane(self, chosenOffset, kDeceleration, others);
    if (braking.freeSeconds > flatOut.freeSeconds) return {.offset = braking.offset, .brake = true};
    return {.offset = flatOut.offset};
}

}  // namespace oncoming
