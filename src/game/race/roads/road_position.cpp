/*
 * Finds a car's place by walking the road graph from a point already known. The two helpers call
 * each other: one passes over points that share a place, the other picks the next point and looks
 * past such points when it compares branches at a fork.
 */
#include "game/race/roads/road_position.h"

namespace oncoming {
namespace {

const RoadPoint* Following(const RoadPoint& point, bool forward, Vec3 car);

/// The first point from `start` on that does not lie at `place`. Where two lines join, two points share one place.
const RoadPoint* FirstAwayFrom(Vec3 place, const RoadPoint* start, bool forward, Vec3 car) {
    while (start && start->coordinates == place) start = Following(*start, forward, car);
    return start;
}

const RoadPoint* Following(const RoadPoint& point, bool forward, Vec3 car) {
    if (!forward) return point.prevPoint;
    if (point.nextPoints.empty()) return nullptr;
    return std::ranges::min(point.nextPoints, {}, [&](const RoadPoint* branch) {
        const RoadPoint* apart = FirstAwayFrom(point.coordinates, branch, true, car);
        return glm::distance((apart ? apart : branch)->coordinates, car);
    });
}

}  // namespace

const RoadPoint& NearestPointFrom(const RoadPoint& start, bool forward, Vec3 car) {
    const RoadPoint* nearest = &start;
    // Points at the same place are passed over, since an equal distance ends the walk and would
    // stop it at a join.
    while (const RoadPoint* next = FirstAwayFrom(nearest->coordinates, nearest, forward, car)) {
        // The walk ends here even if the road comes closer again further on.
        if (glm::distance(next->coordinates, car) >= glm::distance(nearest->coordinates, car)) break;
        nearest = next;
    }
    return *nearest;
}

std::optional<Vec3> RoadDirectionAt(const RoadPoint& point, bool forward, Vec3 car) {
    const RoadPoint* next = FirstAwayFrom(point.coordinates, &point, forward, car);
    return next ? std::optional(next->coordinates - point.coordinates) : std::nullopt;
}

}  // namespace oncoming
