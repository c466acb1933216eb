/*
 * Kills the real game from outside at random moments and checks that its save still adds up. A
 * child process plays a script on a scratch folder and is killed some time after its cue; the game
 * is then started once more on that folder, and the saved values are compared with one another.
 * Storage is opened here while no child runs, and the Saves() calls in the checks rely on it being
 * open. A separate test kills the game during start-up, repeatedly on one folder.
 */
#include <thread>

#include "content/data/car_table.h"
#include "engine/base/random.h"
#include "game/core/campaign/company_save_data_base.h"
#include "game/core/cars/vehicle_data_pool.h"
#include "game/core/player/data_base.h"
#include "game/soak/soak_setting.h"
#include "game/support/game_test.h"
#include "support/child_process.h"

namespace oncoming {
namespace {

using Clock = std::chrono::steady_clock;

// Far more than the script spends, and a fixed sum from which the checks work out what is missing.
constexpr std::int64_t kFortune = 5'000'000;
constexpr std::int64_t kPackPrice = 10'000;
constexpr std::int64_t kPaintPrice = 500;

/// `texts` prints the cue from which the kill is timed.
constexpr char kShopping[] = R"(wait 2
tap "Garage"
wait 0.7
texts
tap "Performance"
wait 0.3
tap "Engine"
wait 0.3
tap "Engine 1"
tap "BuyPart"
tap "Set"
tap "Air filter 2"
tap "BuyPart"
tap "Back"
tap "Back"
wait 0.3
tap "Appearance"
wait 0.3
tap "PaintPage"
wait 0.3
drag 1100 250 1200 190
tap "500$"
tap "Back"
wait 0.5
tap "Dealership"
wait 0.5
tap "SPORTCAR"
wait 0.7
tap "Buy"
wait 0.5
tap "Back"
wait 0.5
tap "Appearance"
wait 0.5
tap "Front bumper"
wait 0.5
tap "Pack 1"
wait 0.5
tap "BuyPack"
wait 0.5
quit)";

// The cue comes after the first stretch, so the kills fall in the rest of the race, its payment
// and the wait after it.
constexpr char kRacing[] = R"(load LocationPerformanceTest
drive 75
texts
drive 240
wait 3
quit)";

/// Plays the script and kills the game that long after its cue; without a time, measures how long it lasts.
Clock::duration PlayUntilKilled(const std::filesystem::path& folder, const char* script,
                                std::optional<Clock::duration> killAfter) {
    {
        // The inner block closes the storage before the child opens the same folder.
        Storage storage(folder);
        Saves().Save("playerDollars", kFortune);
        storage.Commit();
    }
    // The traffic's classes come from the seed, and with this one the autopilot wins the race.
    ChildProcess game({ChildProcess::Built("oncoming-playtest"), "--data", folder, "--seed", "2"});
    game.WriteLine(script);
    // Blocks until the game prints its first line, the cue, so the loading time before it does not
    // count.
    EXPECT_TRUE(game.ReadLine());
    const Clock::time_point cue = Clock::now();
    if (killAfter) std::this_thread::sleep_for(*killAfter);
    const int status = game.Stop(killAfter ? ChildProcess::kKill : ChildProcess::kJustWait);
    // A killed process has no meaningful exit status, so it is checked for the full run alone.
    EXPECT_TRUE(killAfter || status == 0);
    return Clock::now() - cue;
}

/// What the saved cars, upgrades, packs and paint have cost. Each must be in every record that should know of it.
std::int64_t WorthOfPurchases() {
    const CarTable& table = CarTable::Get();
    auto upgradeTable = Saves().Load<decltype(VehicleUpgradePool::Data)>("UpgradeData");
    std::int64_t worth = 0;
    for (const auto& [name, bought] : Saves().Load<OrderedMap<VehicleName, PlayerVehicleInfo>>("vehiclesInfoV2")) {
        const VehicleData factory = table.Car(name, table.cars.at(name).look, 0);
        // The factory state is the fallback, so a car with no saved state counts as unpainted.
        const auto car = Saves().Load("DataPool" + NameOf(name), factory);
        EXPECT_THAT(Saves().Load<std::vector<VehicleName>>("availableCars"), testing::Contains(name));
        if (name != PlayerMainData::kStarterCar) worth += table.cars.at(name).dollars;
        if (car.currentColor != factory.currentColor) worth += kPaintPrice;
        if (bought.FindDetailInfo(ModelDetail::FrontBumper, 1)) {
            worth += kPackPrice;
            EXPECT_THAT(car.assemblyData, testing::Contains(VehicleAssemblyDataItem{ModelDetail::FrontBumper, 1}));
        }
        for (const auto& [division, part, index, established] : bought.boughtUpgrades) {
            // Level 0 is stock and was not paid for.
            if (index == 0) continue;
            const LevelItem& level = upgradeTable.at(name).items.at(division).parts.at(part).levels.at(index);
            worth += level.price;
            EXPECT_EQ(level.established, established);
            // Holds both ways: a level marked as established must be what the car drives with, and
            // one that is not must differ from it.
            EXPECT_EQ(car.vehicleData.at(division).dataItem.at(part) == level.vehicleData, established);
        }
    }
    return worth;
}

void ExpectShoppingPaidFor() {
    // Holds at whatever moment the kill came: with just the paint and the pack saved, 5'000'000 -
    // 10'500 = 4'989'500 must be left.
    EXPECT_EQ(Saves().Load("playerDollars", std::int64_t{}), kFortune - WorthOfPurchases());
}

void ExpectRacePaidWholeOrNotAtAll() {
    // The count decides what else must be there: with 0 races no experience, no gain and no beaten
    // enemy, with 1 race 10 experience, more dollars and the first enemy defeated.
    const int races = Saves().Load("playerCountOfRaces", 0);
    EXPECT_EQ(Saves().Load("playerExperience", 0), 10 * races);
    EXPECT_EQ(Saves().Load("playerDollars", std::int64_t{}) > kFortune, races == 1);
    auto progress = Saves().Load<decltype(CompanySaveDataBase::enemyStates)>("CompanySaveData_EnemyState");
    EXPECT_EQ(!progress[0].empty() && progress[0][0].state == EnemyCardState::Defeated, races == 1);
}

void KillAtRandom(const char* script, void (*check)()) {
    RandomSource random(SoakSetting("ONCOMING_SOAK_SEED", 0));
    Clock::duration whole{};
    // Round 0 runs to the end to measure the script, so three kills mean four games.
    for (int round = 0, kills = SoakSetting("ONCOMING_SOAK_KILLS", 3); round <= kills; ++round) {
        const ScratchFolder folder;
        if (round == 0) {
            whole = PlayUntilKilled(folder.Path(), script, std::nullopt);
        } else {
            // Value() scales the measured length, which spreads the kills from the cue to the end
            // of the script.
            PlayUntilKilled(folder.Path(), script, std::chrono::duration_cast<Clock::duration>(whole * random.Value()));
        }
        // The game itself must start from what the kill left, before the save is examined here.
        EXPECT_EQ(RunPlaytest(folder.Path(), "until-text \"New Player\"").status, 0);
        const Storage storage(folder.Path());
        check();
        // The full run must have moved the money; otherwise the check would pass on a script that
        // did nothing.
        EXPECT_TRUE(round > 0 || Saves().Load("playerDollars", kFortune) != kFortune);
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST(RandomKills, AKillFromOutsideAtAnyMomentOfStartUpLosesNothing) {
    const ScratchFolder folder;
    VehicleData painted = VehicleDataPool::DefaultData(VehicleName::Golf2);
    painted.currentColor = {0.25f, 0.5f, 0.75f};
    {
        Storage storage(folder.Path());
        Saves().Save("DataPoolGolf2", painted);
        Saves().Save("availableCars", std::vector{VehicleName::HondaB13, VehicleName::Golf2});
        Saves().Save("playerDollars", 777);
        storage.Commit();
    }
    RandomSource random(SoakSetting("ONCOMING_SOAK_SEED", 0));
    // Long enough for the menu and the garage to have loaded and saved what they keep.
    constexpr auto kStartUp = std::chrono::milliseconds(2500);
    // The folder is kept from round to round, so harm done by one kill would remain for the checks
    // after the loop.
    for (int round = 0, kills = SoakSetting("ONCOMING_SOAK_KILLS", 3); round < kills; ++round) {
        ChildProcess game({ChildProcess::Built("oncoming-playtest"), "--data", folder.Path(), "--seed", "1"});
        // The wait outlasts the latest kill at 2.5 s, so the game does not quit by itself first.
        game.WriteLine("wait 10\nquit");
        std::this_thread::sleep_for(std::chrono::duration_cast<Clock::duration>(kStartUp * random.Value()));
        game.Stop(ChildProcess::kKill);
    }
    const Storage storage(folder.Path());
    EXPECT_THAT(Saves().Load<std::vector<VehicleName>>("availableCars"), testing::Contains(VehicleName::Golf2));
    EXPECT_EQ(Saves().Load<VehicleData>("DataPoolGolf2").currentColor, painted.currentColor);
    EXPECT_EQ(Saves().Load("playerDollars", 0), 777);
    // Right values are not enough: the file must not have been replaced as damaged, nor single
    // values put aside.
    EXPECT_TRUE(Saves().DamagedFileKeptAs().empty());
    EXPECT_THAT(Saves().ValuesSetAside(), testing::IsEmpty());
}

TEST(RandomKills, NeverPartAPaymentFromWhatItBought) { KillAtRandom(kShopping, ExpectShoppingPaidFor); }

TEST(RandomKills, NeverPayHalfARace) { KillAtRandom(kRacing, ExpectRacePaidWholeOrNotAtAll); }

}  // namespace
}  // namespace oncoming
