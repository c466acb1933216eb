// What the race reads off a place's roads: the line that is raced, and the waypoints of the lanes.
#pragma once

#include "content/worlds/place.h"
#include "game/race/roads/road_root_manager.h"
#include "game/race/roads/waypoints.h"

namespace oncoming {

inline constexpr int kLanesOfARoad = 4;

/// The middle of the road, from the course's start to its finish but always in the order of root to tail.
[[nodiscard]] RoadLine RacedLine(const Road& road, const Course& course);

/// Appends the road's four lanes, between the course's barriers. Each lane's waypoints are numbered from 0.
void AddLanes(Waypoints& waypoints, int roadIndex, const Road& road, const Course& course);

}  // namespace oncoming
