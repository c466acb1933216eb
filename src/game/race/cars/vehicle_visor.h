// The bot's eyes: fans of rays, and how close the cars and walls that they meet are.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace oncoming {

struct RayFan {
    int count = 0;
    float distance = 0;  ///< Metres.
    /// Of the first ray, as the y of a rotation: about half the angle in radians, positive to the right.
    float angle = 0;
};

class VehicleVisor : public Component {
public:
    bool condition = false;
    RayFan right;
    RayFan left;
    RayFan rightWall;
    RayFan leftWall;
    /// The step outwards from ray to ray of the fans for cars.
    float angleMultyplyer = 0;
    std::vector<std::string> tags;
    std::vector<std::string> tags_wall;

    // 0 when nothing is seen, nearing 1 as it comes closer.
    float rightSideData = 0;
    float leftSideData = 0;
    float wallRight = 0;
    float wallLeft = 0;

    [[nodiscard]] float RayCheckSide(const RayFan& fan, float step, const std::vector<std::string>& counted) const;

private:
    void Update() override;
};

}  // namespace oncoming
