/*
 * Checks the race's rules as plain calls, without starting a game. Roads, spawn lists and traffic
 * run on small graphs built in memory, and the traffic tests share the two-lane road of TwoLanes,
 * where an index gives both lane and place: 34 in TwoLanes(30) is the second lane at z = 40.
 * Random draws take a seeded source, which makes the expected lists repeatable.
 */
#include <gmock/gmock.h>

#include "engine/base/json.h"
#include "game/race/cars/vehicle_ai.h"
#include "game/race/hud/race_progress.h"
#include "game/race/roads/road_position.h"
#include "game/race/scoring/gamescore_settings.h"
#include "game/race/setup/initialize_level.h"
#include "game/race/traffic/spawn_list.h"
#include "game/race/traffic/traffic_movement.h"

namespace oncoming {
namespace {

/// Two lanes side by side along z, with a waypoint every 10 m.
Waypoints TwoLanes(int length) {
    Waypoints waypoints;
    for (int index = 0; index < 2 * length; ++index) {
        const int lane = index / length;
        const int step = index % length;
        Waypoint& waypoint =
            waypoints.emplace_back(Waypoint{.position = Vec3(lane * 4, 0, step * 10), .listIndex = index});
        // Links stay within a lane, so its first waypoint has no prev and its last has no
        // neighbors.
        if (step > 0) waypoint.prev = {index - 1};
        if (step + 1 < length) waypoint.neighbors = {index + 1};
        // The same step in the other lane: with length 30, 4 gives 34, and 34 gives 64 % 60 = 4.
        waypoint.otherLanes = {(index + length) % (2 * length)};
    }
    return waypoints;
}

TEST(RaceRules, PointsTimesAndDistances) {
    const GamescoreSettings rules;
    EXPECT_EQ(rules.PassingPoints(0), 300);
    EXPECT_EQ(rules.PassingPoints(1.3f), 150);
    EXPECT_EQ(rules.PassingPoints(9), 50);
    EXPECT_EQ(rules.TimeBonus(rules.DefaultTime(5000), 150), 150);
    EXPECT_EQ(rules.TimeBonus(rules.DefaultTime(5000), 190), 0);
    EXPECT_FLOAT_EQ(BotThrottle(1000, 625), 0.5f);
    EXPECT_FLOAT_EQ(BotThrottle(600, 1000), 1);
    // Ties go to the even tenth: 42.5 tenths become 42, and 47.5 become 48.
    EXPECT_FLOAT_EQ(ConvertMetersToKm(4250), 4.2f);
    EXPECT_FLOAT_EQ(ConvertMetersToKm(4750), 4.8f);
}

TEST(RaceRules, TheStartTimeComesAlsoWhenTheClockWrapsRound) {
    // Above 2^31 a float moves in steps of 256, so the sum is stored as 2^31 + 2560 instead of
    // 2^31 + 2499. The tolerance below is one such step.
    const float startTime = static_cast<float>(INT32_MAX - 1000) + 3500;
    EXPECT_NEAR(MillisecondsUntil(startTime, INT32_MAX - 1000), 3500, 256);
    // Counted on without the wrap, this clock stands at 2^31 + 3000, which is past the stored
    // start.
    EXPECT_LT(MillisecondsUntil(startTime, INT32_MIN + 3000), 0);
}

TEST(RoadGraph, ACarIsFollowedOverAJointAndDownTheBranchThatItTakes) {
    const RoadGraph road(
        {.curve = {{0, 0, 0}, {0, 0, 10}},
         .nextLines = {{.curve = {{0, 0, 10}, {0, 0, 20}, {0, 0, 50}}}, {.curve = {{0, 0, 10}, {10, 0, 10}}}}});
    EXPECT_EQ(road.MaxDistance(), 50);
    // The tail ends the line given last, 10 + 10 m along the turn, while the greatest distance is
    // that of the straight branch, 10 + 40 m.
    EXPECT_EQ(road.Tail().distanceToRoot, 20);

    const Vec3 atJoint{0, 0, 11};
    // The joint stands in the root's curve and again in both branches, yet the direction must lead
    // on to (0, 0, 20) and not have zero length.
    EXPECT_EQ(RoadDirectionAt(NearestPointFrom(road.Root(), true, atJoint), true, atJoint), Vec3(0, 0, 10));
    EXPECT_EQ(&NearestPointFrom(road.Root(), true, {9, 0, 10}), &road.Tail());
    EXPECT_EQ(RoadDirectionAt(road.Tail(), false, {}), Vec3(-10, 0, 0));
    EXPECT_FALSE(RoadDirectionAt(road.Root(), false, {}));

    // A line without points ends the build where it stands.
    const RoadGraph cut({.curve = {{0, 0, 0}, {0, 0, 10}}, .nextLines = {{}, {.curve = {{0, 0, 10}, {0, 0, 20}}}}});
    EXPECT_EQ(cut.MaxDistance(), 10);
    EXPECT_EQ(cut.Tail().coordinates, Vec3(0, 0, 10));
}

TEST(SpawnList, FollowsTheWorkloadAndKeepsTheStartClear) {
    const Waypoints waypoints = TwoLanes(30);
    RandomSource classes(1);
    const auto draw = [&](TrafficDensity density) {
        return DrawSpawnList(waypoints, {0}, density, {0, 0, 150}, classes);
    };
    EXPECT_TRUE(draw({0, 60}).empty());

    std::vector<int> taken;
    for (const SidItem& item : draw({100, 100})) taken.push_back(item.index);
    // The first waypoint past the start inherits no chance.
    EXPECT_THAT(taken, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 24, 25, 26, 27, 28, 29));
}

TEST(SpawnList, ThePlacesComeFromTheWalkAndTheClassesFromTheSourceThatIsGiven) {
    const Waypoints waypoints = TwoLanes(30);
    const auto draw = [&](std::uint64_t seed) {
        RandomSource classes(seed);
        return DrawSpawnList(waypoints, {0}, {100, 100}, {0, 0, 150}, classes);
    };
    const SpawnList first = draw(1);
    const SpawnList other = draw(2);
    EXPECT_TRUE(std::ranges::equal(first, other, {}, &SidItem::index, &SidItem::index));
    EXPECT_NE(first, other);
    EXPECT_EQ(draw(1), first);
}

TEST(SpawnList, TheOlderDrawFillsEveryLaneThatItReachesLayerByLayer) {
    const Waypoints waypoints = TwoLanes(3);
    RandomSource random(1);
    EXPECT_TRUE(SetSidData(waypoints, {0, 4}, 0, random).empty());
    std::vector<int> taken;
    for (const SidItem& item : SetSidData(waypoints, {0, 4}, 100, random)) taken.push_back(item.index);
    // The starts 0 and 4 form the first layer, their successors 1 and 5 the second, then 2.
    // Waypoint 3 lies behind a start and is not reached.
    EXPECT_THAT(taken, testing::ElementsAre(0, 4, 1, 5, 2));
}

TEST(SpawnList, SurvivesTheWireAndIsRejectedWholeForOneBadRecord) {
    const Waypoints waypoints = TwoLanes(5);
    const SpawnList list{{.vehicleType = 1, .index = 3, .trailerCondition = true}, {.index = 9}};
    EXPECT_EQ(ParseSpawnList(JsonText(ToJson(list), true), waypoints), list);
    // Five steps in two lanes give the indices 0 to 9, so 10 is the first one outside, and the
    // good record before it must not be kept.
    for (const char* text : {"", "{}", R"([{"index": 1}, {"index": 10}])", R"([{"index": -1}])",
                             R"([{"index": 1, "vehicleType": 3}])", R"([{"index": 1, "currentSpeed": -5}])"}) {
        EXPECT_THROW(std::ignore = ParseSpawnList(text, waypoints), JsonError) << text;
    }
}

TEST(TrafficMovement, LookingAheadReachesThreeWaypointsAndEndsWithTheLane) {
    Waypoints waypoints = TwoLanes(6);
    const VehicleMoveItem leader;
    waypoints[4].VehicleFromMe = &leader;
    // Three steps from 1 are 2, 3 and 4. From 0 they end at 3, and from 4 the car on that very
    // waypoint does not count.
    EXPECT_EQ(FindForwardVehicle(waypoints, 1), &leader);
    for (const int from : {0, 4}) EXPECT_EQ(FindForwardVehicle(waypoints, from), nullptr);
    EXPECT_EQ(FindVhPos(waypoints, 1, 50), Vec3(0, 0, 15));
    EXPECT_FALSE(FindVhPos(waypoints, 5, 50));
}

TEST(TrafficMovement, ARecordKeepsItsSpeedChangesLaneOnlyWhereFreeAndStopsAtTheEnd) {
    Waypoints waypoints = TwoLanes(12);
    VehicleMoveItem record = RecordOf({.index = 0});
    Reshaflelinkwaypoint(waypoints, record);
    const auto run = [&](float seconds) {
        // Fifty calls stand for one second, so 1.2 s is 60 steps.
        for (int step = 0; step < RoundToInt(seconds * 50); ++step) VehicleMoveCalc(waypoints, record);
    };
    run(1.2f);
    EXPECT_NEAR(PlaceOf(waypoints, record)->origin.z, 34, 0.01f);

    const VehicleMoveItem neighbour;
    // Waypoint 15 lies beside waypoint 3, the last one that the record has passed at z = 34. This
    // neighbour stays put, since the loop moves the record alone.
    waypoints[12 + 3].VehicleFromMe = &neighbour;
    record.WillChangeLane = true;
    run(1.2f);
    EXPECT_EQ(PlaceOf(waypoints, record)->origin.x, 0);
    run(0.6f);
    EXPECT_EQ(PlaceOf(waypoints, record)->origin.x, 4);
    run(5);
    EXPECT_FALSE(PlaceOf(waypoints, record));
}

}  // namespace
}  // namespace oncoming
