// Where a car is on the road graph, and which way the road runs there.
#pragma once

#include "game/race/roads/road_root_manager.h"

namespace oncoming {

/// Walks on from `start` for as long as the points come no further from `car`, and gives the nearest.
/// `forward` is from the root towards the tail; at a fork it takes the way that is nearest to the car.
[[nodiscard]] const RoadPoint& NearestPointFrom(const RoadPoint& start, bool forward, Vec3 car);

/// From `point` to the next one that lies somewhere else; nothing at the road's end.
[[nodiscard]] std::optional<Vec3> RoadDirectionAt(const RoadPoint& point, bool forward, Vec3 car);

}  // namespace oncoming
