// A camera that circles a point: its angles, how far it stands, and how a drag turns it.
#pragma once

#include "engine/base/math.h"

namespace oncoming {

struct Orbit {
    float orbitSpeed = 15;  ///< Degrees a second for each pixel of drag.
    float distance = 7;
    /// Degrees below and above the level.
    float minPitch = 0;
    float maxPitch = 45;
    /// Along the camera's own right and up, after it looks at the point, so that the point stands off centre.
    float xOffset = 0;
    float yOffset = 0;
    float pitch = 0;
    float yaw = 0;

    /// A drag to the right turns the camera to the right, one upward lowers it, as far as the pitch allows.
    void Turn(float deltaX, float deltaY, float seconds);
    /// Where the camera stands to look at `focus` from `distance` less `nearer`.
    [[nodiscard]] Vec3 PositionAround(Vec3 focus, float nearer = 0) const;
    [[nodiscard]] Quat Rotation() const { return Euler(pitch, yaw, 0); }
};

}  // namespace oncoming
