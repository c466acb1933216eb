/*
 * Checks the orbit camera's arithmetic without starting the game: how a drag changes yaw and
 * pitch, and where the camera stands for a given distance, turn and offset.
 */
#include "game/core/cameras/orbit.h"

#include <gtest/gtest.h>

namespace oncoming {
namespace {

TEST(Orbit, ADragTurnsWithinThePitchLimits) {
    struct Case {
        float deltaX, deltaY, yaw, pitch;
    };
    // Ten degrees a second for each pixel, for half a second; the pitch stays between -5 and 30.
    for (const Case& drag : {Case{2, 0, 10, 0}, Case{-1, -2, -5, 10}, Case{0, -100, 0, 30}, Case{0, 100, 0, -5}}) {
        // The lower limit is given as a positive 5 and means -5. Vertical drags count in reverse:
        // -2 * 10 * 0.5 would be -10, yet the pitch rises to 10, and -100 would reach 500 but
        // stops at 30.
        Orbit orbit{.orbitSpeed = 10, .minPitch = 5, .maxPitch = 30};
        orbit.Turn(drag.deltaX, drag.deltaY, 0.5f);
        EXPECT_FLOAT_EQ(orbit.yaw, drag.yaw) << drag.deltaX << ", " << drag.deltaY;
        EXPECT_FLOAT_EQ(orbit.pitch, drag.pitch) << drag.deltaX << ", " << drag.deltaY;
    }
}

TEST(Orbit, TheCameraLooksAtItsPointFromItsDistanceAndTheOffsetsMoveItSideways) {
    const Orbit orbit{.distance = 5, .pitch = 20, .yaw = 130};
    const Vec3 focus(1, 2, 3);
    for (const float nearer : {0.0f, 1.0f}) {
        const Vec3 at = orbit.PositionAround(focus, nearer);
        EXPECT_NEAR(glm::length(focus - at), 5 - nearer, 1e-4f);
        // A dot product of 1 between unit vectors means that the camera looks straight at the
        // focus, also when moved nearer.
        EXPECT_NEAR(glm::dot(glm::normalize(focus - at), orbit.Rotation() * kForward), 1, 1e-5f);
    }
    Orbit aside = orbit;
    aside.xOffset = 2;
    aside.yOffset = 1;
    const Vec3 moved = aside.PositionAround(focus) - orbit.PositionAround(focus);
    // The offset follows the camera's own axes, so (2, 1, 0) is rotated before the comparison.
    EXPECT_NEAR(glm::distance(moved, orbit.Rotation() * Vec3(2, 1, 0)), 0, 1e-4f);
}

}  // namespace
}  // namespace oncoming
