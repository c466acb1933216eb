/*
 * Turns road lines into linked points and holds the graph of the raced road. Awake checks the road
 * index and the first line before it builds; if a check fails, graph_ stays empty and RacedRoad()
 * gives null.
 */
#include "game/race/roads/road_root_manager.h"

#include "game/core/campaign/location_data.h"
#include "game/core/game_manager.h"
#include "game/core/single_instance.h"

namespace oncoming {

RoadGraph::RoadGraph(const RoadLine& startRoadLine) {
    if (startRoadLine.curve.empty()) throw std::invalid_argument("a road line has no points");
    AddPointsFromRoadLine(startRoadLine, nullptr);
}

bool RoadGraph::AddPointsFromRoadLine(const RoadLine& line, RoadPoint* before) {
    // The road stays as far as it was built.
    if (line.curve.empty()) {
        Log::Error("polylineSplitter == null");
        return false;
    }
    for (const Vec3 position : line.curve) {
        // The points link to each other by address, which holds because a deque does not move its
        // elements when one is added at the end.
        RoadPoint& point = points_.emplace_back(
            RoadPoint{.coordinates = position, .prevPoint = before, .oneWayRoad = line.oneWayRoad});
        if (before) {
            // This also joins a next line's first point to the last point of the line before. If
            // both lie at one place, the distance grows by 0.
            before->nextPoints.push_back(&point);
            point.distanceToRoot = before->distanceToRoot + glm::distance(before->coordinates, position);
        }
        maxDistance_ = std::max(maxDistance_, point.distanceToRoot);
        before = &point;
    }
    // Each branch is finished before the next begins, so points_.back() ends the last one. A
    // branch that fails stops those after it.
    return std::ranges::all_of(line.nextLines,
                               [&](const RoadLine& next) { return AddPointsFromRoadLine(next, before); });
}

void RoadRootManager::Awake() {
    if (GameManager::GameRaceMode == RaceMode::freeDrive) return;
    if (!ClaimInstance(*this)) return Log::Warning("There is another RoadRootManager, i delete the 2nd one");
    const std::vector<int> indexes =
        GameManager::currentLocationData ? GameManager::currentLocationData->GetRoadIndexes() : std::vector<int>();
    if (indexes.empty()) return Log::Error("RoadRootManager: Awake: the enemy races on no road");
    if (indexes.front() < 0 || indexes.front() >= std::ssize(roads))
        return Log::Error("RoadRootManager: Awake: there is no road {}", indexes.front());
    if (roads[static_cast<std::size_t>(indexes.front())].curve.empty()) return Log::Error("polylineSplitter == null");
    graph_.emplace(roads[static_cast<std::size_t>(indexes.front())]);
}

}  // namespace oncoming
