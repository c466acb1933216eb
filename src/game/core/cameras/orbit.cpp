/*
 * Turns the camera's angles by a drag and places it behind its point.
 */
#include "game/core/cameras/orbit.h"

namespace oncoming {

void Orbit::Turn(float deltaX, float deltaY, float seconds) {
    yaw += orbitSpeed * deltaX * seconds;
    pitch = std::clamp(pitch - orbitSpeed * deltaY * seconds, -minPitch, maxPitch);
}

Vec3 Orbit::PositionAround(Vec3 focus, float nearer) const {
    // With the defaults, the camera stands at focus + (0, 0, -7).
    return focus + Rotation() * Vec3(xOffset, yOffset, nearer - distance);
}

}  // namespace oncoming
