// The road that is raced, as a tree of points that know how far along it they lie.
#pragma once

#include <deque>

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

/// A stretch of road. More than one next line is a fork, whose first is the main way.
struct RoadLine {
    std::vector<Vec3> curve;
    std::vector<RoadLine> nextLines;
    bool oneWayRoad = false;
};

struct RoadPoint {
    Vec3 coordinates;
    std::vector<const RoadPoint*> nextPoints;
    const RoadPoint* prevPoint = nullptr;
    float distanceToRoot = 0;
    bool oneWayRoad = false;
};

/// The points of one road; it owns them.
class RoadGraph {
public:
    /// Throws for a line without points.
    explicit RoadGraph(const RoadLine& startRoadLine);
    RoadGraph(const RoadGraph&) = delete;

    [[nodiscard]] const RoadPoint& Root() const { return points_.front(); }
    /// The end that is reached by taking the last way at every fork.
    [[nodiscard]] const RoadPoint& Tail() const { return points_.back(); }
    /// Metres to the end of the longest branch.
    [[nodiscard]] float MaxDistance() const { return maxDistance_; }

private:
    /// False when a line without points stopped the build.
    bool AddPointsFromRoadLine(const RoadLine& line, RoadPoint* before);

    std::deque<RoadPoint> points_;
    float maxDistance_ = 0;
};

class RoadRootManager : public Component {
public:
    static inline PerRun<Ref<RoadRootManager>> instance;

    /// The first line of each road, by road index.
    std::vector<RoadLine> roads;

    /// The current enemy's first road; null outside a race, or when there is no such road.
    [[nodiscard]] static const RoadGraph* RacedRoad() {
        return instance && instance->graph_ ? &*instance->graph_ : nullptr;
    }

private:
    void Awake() override;

    std::optional<RoadGraph> graph_;
};

}  // namespace oncoming
