/*
 * Runs the campaign from the player's side. Scripts tap through the menus to win and be paid for a
 * first race, and to check which enemies can be chosen. A parameterized suite then lets the
 * autopilot race the enemies of a location while it watches both cars. The racing tests start the
 * game first and seed the shared random source after that, so that the traffic they meet is
 * repeatable.
 */
#include "app/playtest/autopilot.h"
#include "content/data/game_data.h"
#include "game/core/player/data_base.h"
#include "game/race/race_fixture.h"
#include "game/race/traffic/traffic_move_manager.h"

namespace oncoming {
namespace {

using Campaign = RaceTest;

TEST_F(Campaign, ANewPlayerWinsTheFirstRaceAndIsPaid) {
    StartGame();
    // The traffic's classes come from this source, and with this seed the autopilot wins.
    Random() = RandomSource(2);
    const std::int64_t before = DataBase::moneyData.dollars.Value();
    ASSERT_TRUE(Play(PlayScript("first_race.play")));
    EXPECT_GT(DataBase::moneyData.dollars.Value(), before);
    EXPECT_EQ(DataBase::statsData.countOfRaces.Value(), 1);
}

TEST_F(Campaign, ALockedEnemyCannotBeChosenAndBackClosesOneScreenAtATime) {
    StartGame();
    ASSERT_TRUE(Play("tap \"Race\"\ntap \"Campaign\"\ntap \"Desert 0/6\"\nuntil-text \"Boss\"\nwait 1"));
    // Play returns false when a script cannot be carried out, so the failure is the expected
    // result here.
    EXPECT_FALSE(Play("tap \"Dusty\""));
    ASSERT_TRUE(Play("tap \"Back\"\ntap \"Coast 0/6\"\nwait 1\ntap \"Milo\"\nuntil-text \"3000 pts\""));
    EXPECT_TRUE(Play("tap \"Back\"\nuntil-text \"Rita\"\ntap \"Back\"\nwait 1\ntap \"Back\"\nuntil-text \"Survival\""));
}

// The pair holds a location's index in the campaign data and the name of the scene its enemies are
// raced in.
class EveryRace : public RaceTest, public testing::WithParamInterface<std::pair<int, std::string>> {};

TEST_P(EveryRace, IsDrivenToTheFinishWithNeitherCarStuckFlippedOrLost) {
    constexpr std::size_t kMostRecords = 256;
    StartGame();
    // StartRace seeds only when it has to start the game itself, so the seed is set here. It is
    // set once for the whole loop: a later enemy's race draws from wherever the earlier races left
    // the source.
    Random() = RandomSource(1);
    for (const auto& [enemy, data] : GameData::Get().campaign.locations.at(GetParam().first).enemyData) {
        SCOPED_TRACE(enemy);
        ASSERT_NO_FATAL_FAILURE(StartRace(enemy, GetParam().second));
        EXPECT_LE(TrafficMoveManager::instance->Vehicles().size(), kMostRecords);
        // The player brings a car like the enemy's.
        Player().carController->limits = Bot().carController->limits;

        const Autopilot autopilot;
        // A lap here is ten seconds of driving, not a round of the road, so a race has at most 200
        // seconds to finish. The wait is expected to run out: it ends early only if a car's up
        // vector drops below 0.5, which is a tilt of more than 60 degrees.
        for (int lap = 0; lap < 20 && !Gamescore::instance->IsFinished(); ++lap) {
            const std::array cars{&Player(), &Bot()};
            const std::array before{cars[0]->carAndGamescore->distanceToFinish,
                                    cars[1]->carAndGamescore->distanceToFinish};
            const auto flipped = [&] {
                return std::min(cars[0]->GetObject().Up().y, cars[1]->GetObject().Up().y) < 0.5f;
            };
            ASSERT_FALSE(WaitUntil(flipped, 10));
            for (std::size_t i = 0; i < cars.size(); ++i) {
                const CarAndGamescore& progress = *cars[i]->carAndGamescore;
                // A car that began the lap 20 metres from the line could never gain the 30 metres
                // asked for below.
                if (progress.isFinished || Gamescore::instance->IsFinished()) continue;
                const Vec3 position = cars[i]->GetObject().Position();
                EXPECT_LT(progress.distanceToFinish, before[i] - 30) << "car " << i << " is stuck";
                EXPECT_LT(
                    glm::distance(FindClosestWaypoint(TrafficMoveManager::instance->AllWaypoints(), position)->position,
                                  position),
                    15);
            }
        }
        EXPECT_TRUE(Gamescore::instance->IsFinished());
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryRace,
                         testing::Values(EveryRace::ParamType(0, "LocationPerformanceTest"),
                                         EveryRace::ParamType(1, "LocationPerformanceTestDesert")),
                         [](const auto& info) { return info.param.second; });

}  // namespace
}  // namespace oncoming
