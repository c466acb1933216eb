// Chooses a lane by looking a few seconds ahead. All is measured along and across the road, in metres and seconds.
#pragma once

#include <span>

namespace oncoming {

struct RoadUser {
    float ahead = 0;   ///< Of the driver.
    float offset = 0;  ///< To the right of the road's middle.
    float speed = 0;   ///< Negative when oncoming.
    float halfLength = 0;
    float halfWidth = 0;
};

struct LanePlan {
    float offset = 0;
    bool brake = false;
    /// Nothing will be in the way for a good while.
    bool clear = false;
};

[[nodiscard]] LanePlan PlanLane(const RoadUser& self, float chosenOffset, std::span<const RoadUser> others);

}  // namespace oncoming
