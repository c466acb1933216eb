/*
 * Turns a stretch of a road's centre line into the raced curve and into linked waypoints for four
 * lanes. Both start from Between, which finds the points nearest to two markers and returns what
 * lies between them in the road's own order.
 */
#include "content/scenes/race/lanes.h"

#include <span>

namespace oncoming {
namespace {

/// Points of the centre line from one waypoint to the next.
constexpr std::size_t kStride = 2;

// The result is a view into road.centerLine, so the road must outlive it, and the line must not be
// empty. Both ends are included: markers nearest to points 90 and 10 give points 10 to 90, which
// is 81 points.
std::span<const RoadSpot> Between(const Road& road, const RoadSpot& one, const RoadSpot& other) {
    const auto nearest = [&](const RoadSpot& marker) {
        return std::ranges::min_element(
            road.centerLine, {}, [&](const RoadSpot& spot) { return glm::distance(spot.position, marker.position); });
    };
    const auto [first, last] = std::minmax({nearest(one), nearest(other)});
    return {first, last + 1};
}

}  // namespace

RoadLine RacedLine(const Road& road, const Course& course) {
    RoadLine line;
    for (const RoadSpot& spot : Between(road, course.start, course.finish)) line.curve.push_back(spot.position);
    return line;
}

void AddLanes(Waypoints& waypoints, int roadIndex, const Road& road, const Course& course) {
    // Leaves out the point at the first barrier. With 21 points, 20 remain and count is 10; the
    // waypoints then use points 1, 3 and so on up to 19, clear of both barriers.
    const std::span<const RoadSpot> open = Between(road, course.barriers.front(), course.barriers.back()).subspan(1);
    const int count = static_cast<int>(open.size() / kStride);
    for (int lane = 0; lane < kLanesOfARoad; ++lane) {
        // Lanes 0 and 1 run along the centre line, 2 and 3 against it and on its other side. Of
        // each pair, the even lane is the inner one.
        const bool forwards = lane < 2;
        const bool inner = lane % 2 == 0;
        for (int number = 0; number < count; ++number) {
            const RoadSpot& spot = open[(forwards ? number : count - 1 - number) * kStride];
            const int index = static_cast<int>(waypoints.size());
            Waypoint& waypoint = waypoints.emplace_back(Waypoint{
                .name = WaypointName(roadIndex, lane, std::to_string(number)),
                .position =
                    spot.position + spot.rotation * kRight * Road::LaneOffset(lane % 2) * (forwards ? 1.0f : -1.0f),
                .listIndex = index});
            if (number > 0) waypoint.prev = {index - 1};
            // A lane's last waypoint has no way on and no change of lane, just as its first has no
            // prev. The links rely on each lane filling count places in a row. With count 10 and
            // an empty list, waypoint 3 of lane 0 leads to 4 and across to 14, and waypoint 13 of
            // lane 1 leads across to 4.
            if (number + 1 == count) continue;
            waypoint.neighbors = {index + 1};
            // One waypoint further on, so that a change of lane is a slant and not a step sideways.
            waypoint.otherLanes = {index + 1 + (inner ? count : -count)};
        }
    }
}

}  // namespace oncoming
