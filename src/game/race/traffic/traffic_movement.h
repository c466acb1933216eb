// How traffic records move along the waypoints and change lanes.
#pragma once

#include <optional>

#include "game/race/roads/waypoints.h"
#include "game/race/traffic/vehicle_move_item.h"

namespace oncoming {

/// Moves a record on to the segment after its current one. At the end of a lane it is left without a target.
void Reshaflelinkwaypoint(Waypoints& waypoints, VehicleMoveItem& record);

/// One physics step. The progress past a waypoint is carried into the next segment.
void VehicleMoveCalc(Waypoints& waypoints, VehicleMoveItem& record);

/// The waypoint beside `from`, if it and the two behind it are free.
[[nodiscard]] const Waypoint* CheckChangeLane(const Waypoints& waypoints, const Waypoint& from);

/// The nearest record on the three waypoints after `from`, if there is one.
[[nodiscard]] const VehicleMoveItem* FindForwardVehicle(const Waypoints& waypoints, int from);

/// The point `progress` percent of the way to the next waypoint; nothing at the end of a lane.
[[nodiscard]] std::optional<Vec3> FindVhPos(const Waypoints& waypoints, int currentIndex, float progress);

/// Where a record is, and the way that it is going; nothing once it has no segment.
[[nodiscard]] std::optional<Ray> PlaceOf(const Waypoints& waypoints, const VehicleMoveItem& record);

}  // namespace oncoming
