// The lanes that traffic follows, as waypoints that name each other by index.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/core/global_null.h"

namespace oncoming {

struct VehicleMoveItem;

struct Waypoint {
    std::string name;
    Vec3 position;
    int listIndex = 0;
    /// In each list, traffic takes the first.
    std::vector<int> neighbors;
    std::vector<int> prev;
    std::vector<int> otherLanes;
    /// The traffic record that last made this its current waypoint.
    const VehicleMoveItem* VehicleFromMe = nullptr;
};

using Waypoints = std::vector<Waypoint>;

namespace Extensions {

[[nodiscard]] inline int FirstOrNull(const std::vector<int>& links) {
    return links.empty() ? GlobalNull::NullInt : links.front();
}
[[nodiscard]] inline int Next(const Waypoint& waypoint) { return FirstOrNull(waypoint.neighbors); }
[[nodiscard]] inline int Prev(const Waypoint& waypoint) { return FirstOrNull(waypoint.prev); }
[[nodiscard]] inline int OtherLane(const Waypoint& waypoint) { return FirstOrNull(waypoint.otherLanes); }
/// `progress` is in percent.
[[nodiscard]] inline Vec3 CalculateVmsCurrentPos(Vec3 pos0, Vec3 pos1, float progress) {
    return pos0 + (pos1 - pos0) * progress / 100.0f;
}

}  // namespace Extensions

[[nodiscard]] inline std::string WaypointName(int road, int lane, std::string_view suffix) {
    return fmt::format("Road_{}-Lane_{}-Waypoint_{}", road, lane, suffix);
}

/// The first of equals; null when there are none.
[[nodiscard]] inline const Waypoint* FindClosestWaypoint(const Waypoints& waypoints, Vec3 position) {
    const auto nearest = std::ranges::min_element(
        waypoints, {}, [&](const Waypoint& waypoint) { return glm::distance(waypoint.position, position); });
    return nearest == waypoints.end() ? nullptr : &*nearest;
}

/// Holds the scene's waypoints, on the traffic object.
class TrafficLinksManager : public Component {
public:
    Waypoints waypoints;
};

}  // namespace oncoming
