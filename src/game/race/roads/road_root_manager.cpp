#include "game/race/roads/road_root_manager.h"

#include "game/core/campaign/location_data.h"
#include "game/core/game_manager.h"
#include "game/core/single_instance.h"

namespace oncoming {

RoadGraph::RoadGraph(const RoadLine& startRoadLine) { AddPointsFromRoadLine(startRoadLine, nullptr); }

void RoadGraph::AddPointsFromRoadLine(const RoadLine& line, RoadPoint* before) {
    if (line.curve.empty()) throw std::invalid_argument("a road line has no points");
    for (const Vec3 position : line.curve) {
        RoadPoint& point = points_.emplace_back(
            RoadPoint{.coordinates = position, .prevPoint = before, .oneWayRoad = line.oneWayRoad});
        if (before) {
            before->nextPoints.push_back(&point);
            point.distanceToRoot = before->distanceToRoot + glm::distance(before->coordinates, position);
        }
        maxDistance_ = std::max(maxDistance_, point.distanceToRoot);
        before = &point;
    }
    for (const RoadLine& next : line.nextLines) AddPointsFromRoadLine(next, before);
}

void RoadRootManager::Awake() {
    if (GameManager::GameRaceMode == RaceMode::freeDrive) return;
    if (!ClaimInstance(*this)) return Log::Warning("There is another RoadRootManager, i delete the 2nd one");
    graph_.emplace(roads.at(static_cast<std::size_t>(GameManager::currentLocationData->GetRoadIndexes().at(0))));
}

}  // namespace oncoming
