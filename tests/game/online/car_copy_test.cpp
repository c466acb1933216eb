/*
 * Checks FollowedPose with worked numbers. Each case starts from the origin without a turn and
 * gives a report, its speed, its age and the length of the step.
 */
#include <gtest/gtest.h>

#include "game/online/cars/network_vehicle_sync.h"

namespace oncoming {
namespace {

TEST(CarCopy, EasesTowardsWhereTheReportedSpeedTookTheCarAndJumpsWhenFarFromTheReport) {
    struct Case {
        const char* what;
        Vec3 reported, velocity;
        float age, step;
        Vec3 expected;
    };
    // The guess is the report plus speed times age, and a step covers five times its length of the
    // way there, at most all of it. With the report at 14.9, a speed of 40 and an age of 1, the
    // guess is 54.9, and a step of 0.02 goes a tenth: 5.49.
    const Case cases[] = {
        {"just inside the snap distance: a tenth of the way", {14.9f, 0, 0}, {}, 0, 0.02f, {1.49f, 0, 0}},
        {"at the snap distance: there at once", {15, 0, 0}, {}, 0, 0.02f, {15, 0, 0}},
        {"a long step lands on the guess", {10, 0, 0}, {0, 0, 20}, 0.5f, 0.25f, {10, 0, 10}},
        {"a longer one does not overshoot it", {10, 0, 0}, {0, 0, 20}, 0.5f, 0.5f, {10, 0, 10}},
        {"an old report is followed as far as its speed goes", {10, 0, 0}, {10, 0, 0}, 4, 0.25f, {50, 0, 0}},
        {"the gap is to the report, not to the guess", {14.9f, 0, 0}, {40, 0, 0}, 1, 0.02f, {5.49f, 0, 0}},
        {"a report far off is jumped to, wherever the guess", {16, 0, 0}, {-16, 0, 0}, 1, 0.02f, {16, 0, 0}},
    };
    const Quat turned = AngleAxis(90, kUp);
    for (const Case& c : cases) {
        const CarPose pose = FollowedPose({}, {c.reported, turned}, c.velocity, c.age, c.step);
        EXPECT_LT(glm::distance(pose.position, c.expected), 1e-4f) << c.what;
    }
    // The turn is blended straight and normalised: a little less than a tenth of 90 degrees.
    EXPECT_NEAR(Angle(FollowedPose({}, {{14.9f, 0, 0}, turned}, {}, 0, 0.02f).rotation, Quat()), 8.33f, 0.02f);
    // At the snap distance the turn is taken over whole, like the position.
    EXPECT_NEAR(Angle(FollowedPose({}, {{15, 0, 0}, turned}, {}, 0, 0.02f).rotation, turned), 0, 0.1f);
}

}  // namespace
}  // namespace oncoming
