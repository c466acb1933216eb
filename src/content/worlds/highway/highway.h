// A road that runs in one great loop round the origin, so that no end of it is ever seen. Its halves are raced as two
// roads. A spot is named by the metres `along` it and the `offset` to its right, which is the outside of the loop.
#pragma once

#include <span>
#include <vector>

#include "content/worlds/place.h"

namespace oncoming {

struct Wave {
    int count;    ///< Round the loop.
    float size;   ///< Metres.
    float phase;  ///< Radians.
};

struct HighwayPlan {
    std::vector<Wave> bends;
    float meanHeight;
    std::vector<Wave> crests;
};

class Highway {
public:
    static constexpr float kLength = 7600;
    /// The offset, inward, at which the middle of the loop lies.
    static constexpr float kRadius = 1200;
    /// Scenery is cut into stretches of this length, which are culled one by one.
    static constexpr float kStretch = 200;

    explicit Highway(const HighwayPlan& plan);

    /// At the road's own height. Far to the side, lines of equal `along` fan out from the origin and never cross.
    [[nodiscard]] Vec3 At(float along, float offset = 0) const;
    /// Level, and along the road.
    [[nodiscard]] Quat Heading(float along) const;
    /// Stands something upright beside the road, with its z along the road and then turned by `yaw` degrees.
    [[nodiscard]] Mat4 Frame(float along, float offset = 0, float yaw = 0) const;
    [[nodiscard]] std::vector<Road> Roads() const;

    /// 1 within `inner` metres along the road of one of the places, and 0 beyond `outer`.
    [[nodiscard]] static float Nearness(float along, std::span<const float> places, float inner, float outer);
    /// Where each stretch begins.
    [[nodiscard]] static std::vector<float> Stretches();

private:
    [[nodiscard]] Vec3 Center(float along) const;
    /// `way` is 1 along the loop and -1 against it.
    [[nodiscard]] RoadSpot Spot(float along, float way, float offset = 0) const;
    [[nodiscard]] Course CourseBetween(float from, float to) const;

    std::vector<Vec3> points_;  ///< Evenly spaced.
};

}  // namespace oncoming
