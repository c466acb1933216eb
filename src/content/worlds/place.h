// The places where cars drive, as the race and free-drive scenes need to know them.
#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/base/task.h"
#include "engine/render/mesh_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace oncoming {

/// A point on the asphalt, with z along the way of travel.
struct RoadSpot {
    Vec3 position;
    Quat rotation;
};

/// A road as it is raced in one direction. The road goes on beyond both barriers.
struct Course {
    /// On the line between the two lanes of the right-hand side.
    RoadSpot start;
    /// These are in the middle of the road. The far barrier leaves room to stop after the finish.
    RoadSpot startGantry;
    RoadSpot finish;
    std::vector<RoadSpot> barriers;
};

/// Two lanes each way, with traffic on the right. It is level from side to side.
struct Road {
    static constexpr float kLaneWidth = 3.6f;
    /// Half the width of the strip between the two directions.
    static constexpr float kHalfMedian = 0.25f;
    /// From the middle to each rail.
    static constexpr float kHalfWidth = 9.2f;
    static constexpr float kPointSpacing = 10;

    /// From the middle of the road to the middle of a lane; lane 0 is the inner one.
    [[nodiscard]] static constexpr float LaneOffset(int lane) {
        return kHalfMedian + kLaneWidth * (static_cast<float>(lane) + 0.5f);
    }

    /// From root to tail.
    std::vector<RoadSpot> centerLine;
    Course forward;
    Course back;
};

struct Place {
    enum class Name { Coast, Desert, City };
    BOOST_DESCRIBE_NESTED_ENUM(Name, Coast, Desert, City)

    /// Scenery, colliders, sky and light, for an object at the origin. Cameras must see 3000 m far.
    Template build;
    /// None in the city.
    std::vector<Road> roads;
    /// Only in the city.
    std::vector<RoadSpot> spawnPoints;
    /// Shows `mapArea` with x to the right and z up.
    Sprite map;
    Bounds mapArea;
};

/// Does the work on worker threads.
[[nodiscard]] Task<Place> PreparePlace(Place::Name name);

}  // namespace oncoming
