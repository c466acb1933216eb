/*
 * Checks the player's progress from loading to earning: starting values, repair of damaged rows,
 * money and experience limits, achievements, campaign order and race payouts. Tests on the fixture
 * put rows into the save with Given, call StartGame and then read the DataBase statics and the
 * save through Saves(). Given must come before the start, because the data is loaded once. The
 * last three tests need no running game and call their types directly.
 */
#include "content/data/game_data.h"
#include "game/core/campaign/company_save_data_base.h"
#include "game/core/economy/money_manager.h"
#include "game/core/economy/player_level_manager.h"
#include "game/core/game_manager.h"
#include "game/core/player/data_base.h"
#include "game/core/settings/game_settings.h"
#include "game/support/game_test.h"

namespace oncoming {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using PlayerData = GameTest;

PlayerMainData& profile = DataBase::playerMainData;
MoneyData& money = DataBase::moneyData;

TEST_F(PlayerData, ANewPlayerHasTheStarterCarAndStartingMoney) {
    // Records the flag's value at each notification, which shows both how often listeners were
    // told and at what moment.
    std::vector<bool> loadedWhenTold;
    // Subscribed before the start, or the single notification would be missed.
    const Subscription watching =
        DataBase::eventDataLoaded.AddListener([&](bool) { loadedWhenTold.push_back(DataBase::dataIsLoaded); });
    StartGame();
    EXPECT_THAT(loadedWhenTold, ElementsAre(false)) << "told once, and before the flag is set";
    // A second call with another option must change nothing: neither the source in use nor the
    // number of notifications.
    DataBase::Initialize(DataBase::VerificationOption::cloudDatabase);
    EXPECT_EQ(DataBase::verification, DataBase::VerificationOption::deviceStore) << "the data is loaded only once";
    EXPECT_EQ(loadedWhenTold.size(), 1u);

    EXPECT_EQ(profile.playerName.Value(), "New Player");
    EXPECT_THAT(profile.availableCars.Value(), ElementsAre(VehicleName::HondaB13));
    EXPECT_EQ(Saves().Load<VehicleName>("choosedVehicle"), VehicleName::HondaB13);
    EXPECT_EQ(profile.vehiclesInfo.Value().at(VehicleName::HondaB13).boughtUpgrades.size(), 9u);
    EXPECT_EQ(money.dollars.Value(), 10000);
    EXPECT_EQ(money.gold.Value(), 0);
    EXPECT_EQ(DataBase::playerLevelData.level.Value(), 1);
    // The rating starts at 1000, well above the lowest allowed value of 1.
    EXPECT_EQ(DataBase::statsData.rating.Value(), 1000);
}

TEST_F(PlayerData, EndingTheGameAtAnyMomentOfStartUpLosesNothing) {
    VehicleData painted = VehicleDataPool::DefaultData(VehicleName::Golf2);
    // A colour unlike the stock one, so that falling back to default data would be noticed.
    painted.currentColor = {0.25f, 0.5f, 0.75f};
    Given("DataPoolGolf2", painted);
    Given("availableCars", std::vector{VehicleName::HondaB13, VehicleName::Golf2});
    Given("playerDollars", 777);
    Given("volumeMusic", 0.25f);
    // Each script runs the whole game as a separate process on the same folder, so the five
    // endings follow one another on one save. They stop at once or at different moments of the
    // start, some by an orderly quit and some by a kill.
    for (const char* script : {"quit", "kill", "wait 0.4\nquit", "wait 0.9\nkill", "wait 1.1\nquit"}) {
        ASSERT_EQ(RunPlaytest(folder.Path(), script).status, 0) << script;
    }

    StartGame();
    EXPECT_EQ(GameData::Get().vehicles.Data.at(VehicleName::Golf2).currentColor, painted.currentColor);
    EXPECT_TRUE(profile.Owns(VehicleName::Golf2));
    EXPECT_EQ(money.dollars.Value(), 777);
    // The stored volume is a fraction and the mixer works in decibels: 20 * log10(0.25) is about
    // -12.04.
    EXPECT_NEAR(GameSettings::audioMixerMusic.volume, -12.04f, 0.01f);
}

TEST_F(PlayerData, ADamagedPageKeepsWhatReadsAndThePlayerIsToldOnceWhereTheRestIsKept) {
    // An ordinary run first, so that the save holds the campaign rows that are edited below.
    ASSERT_EQ(RunPlaytest(folder.Path(), "until-text \"New Player\"").status, 0);
    {
        Storage storage(folder.Path());
        auto campaign = Saves().Load<Json>("CompanySaveData_EnemyState");
        campaign["0"][0]["state"] = "Defeated";
        // The unreadable state sits between a beaten enemy and an open one. As the campaign opens
        // in order, the open third card proves that the second was beaten.
        campaign["0"][1]["state"] = 7;
        campaign["0"][2]["state"] = "Open";
        Saves().Save("CompanySaveData_EnemyState", campaign);
        // One name in the list is no known car. It alone must go, while the others keep their
        // order.
        Saves().Save("availableCars", Json::array({"HondaB13", "Batmobile", "Golf2", "Camaro"}));
        Saves().Save("vehiclesInfoV2", Json::object());
        Saves().Save("playerDollars", "a lot");
        storage.Commit();
    }
    StartGame();
    CompanySaveDataBase& campaign = GameData::Get().campaignProgress;
    // Starting the game is not relied on to read the campaign; it is loaded explicitly.
    campaign.Load();
    EXPECT_THAT(profile.availableCars.Value(),
                ElementsAre(VehicleName::HondaB13, VehicleName::Golf2, VehicleName::Camaro));
    for (const VehicleName car : profile.availableCars.Value()) {
        EXPECT_EQ(profile.vehiclesInfo.Value().at(car).boughtUpgrades.size(), 9u)
            << NameOf(car) << " has what it came with";
    }
    EXPECT_EQ(campaign.enemyStates.at(0)[1].state, EnemyCardState::Defeated) << "beaten, since the next one is open";
    EXPECT_EQ(money.dollars.Value(), 10000);
    EXPECT_EQ(Saves().Load<std::string>("unreadable:playerDollars-1"), "a lot");

    Wait(0.5f);
    for (const char* kept :
         {"unreadable:availableCars-1", "unreadable:playerDollars-1", "unreadable:CompanySaveData_EnemyState-1"}) {
        EXPECT_TRUE(Shows(kept)) << kept;
    }
    EXPECT_FALSE(Shows("vehiclesInfoV2")) << "records made from what the cars have are a repair, not a loss";
    // Closes the message, after which it must be gone from the screen.
    ASSERT_TRUE(Play("tap \"Continue\"\nwait 0.5"));
    EXPECT_FALSE(Shows("Part of your save"));
    // The game has to let go of the folder before another process starts on it.
    playtest.reset();
    // Waits a second after the profile name appears, so a repeated message would have had time to
    // show, and then prints the texts on screen.
    const PlaytestRun again = RunPlaytest(folder.Path(), "until-text \"New Player\"\nwait 1\ntexts");
    EXPECT_THAT(again.output, Not(HasSubstr("Part of your save"))) << "told once";
    // Cars, dollars and campaign count as losses; the rebuilt vehicle records do not.
    expectedErrors = 3;
}

TEST_F(PlayerData, ARecordTellsOfACarOwnedAndAStoredNameIsCutToWhatTheProfileAllows) {
    // A record without upgrades or details, and no availableCars row beside it: ownership can come
    // only from the record.
    PlayerVehicleInfo bought{VehicleName::Mustang, {}, {}};
    Given("vehiclesInfoV2", OrderedMap<VehicleName, PlayerVehicleInfo>{{VehicleName::Mustang, bought}});
    // Over a million characters, of which ten remain. The sticker text below is cut from 100000 to
    // 24 in the same way.
    Given("playerName", std::string(1 << 20, 'N'));
    VehicleData signed_ = VehicleDataPool::DefaultData(VehicleName::HondaB13);
    signed_.stickerSlots.assign(1, {{StickerItem{.text = std::string(100000, 'S')}}});
    Given("DataPoolHondaB13", signed_);
    StartGame();
    EXPECT_TRUE(profile.Owns(VehicleName::Mustang));
    EXPECT_EQ(profile.playerName.Value(), "NNNNNNNNNN");
    EXPECT_EQ(GameData::Get().vehicles.Data.at(VehicleName::HondaB13).FirstLivery()[0].text, std::string(24, 'S'));
}

TEST_F(PlayerData, MoneyStaysInRangeAndAnUnaffordablePaymentChangesNothing) {
    // Above the allowed maximum, so the balance is capped while the original number is kept under
    // its own key.
    Given("playerGold", INT64_MAX);
    StartGame();
    EXPECT_EQ(Saves().Load<std::int64_t>("unreadable:playerGold-1"), INT64_MAX);
    expectedErrors = 1;
    // One dollar more than the player has, so the payment is refused and the dollars stay at
    // 10000.
    EXPECT_FALSE(money.AddMoneyWithCheck(-10001, -1));
    EXPECT_EQ(money.dollars.Value(), 10000);
    // Spending exactly everything is allowed and leaves 0, and the 5 gold on top of a full balance
    // stay at the cap.
    EXPECT_TRUE(money.AddMoneyWithCheck(-10000, 5));
    // The fallback of -1 tells a stored zero from a missing row.
    EXPECT_EQ(Saves().Load<std::int64_t>("playerDollars", -1), 0);
    EXPECT_EQ(money.gold.Value(), MoneyData::maxAmountOfMoney);
    // Plain addition to the full gold or dollar balance could overflow at such extremes. The sums
    // must stop at the maximum and at 0.
    money.AddMoneyValues(INT64_MAX, INT64_MIN);
    EXPECT_EQ(money.dollars.Value(), MoneyData::maxAmountOfMoney);
    EXPECT_EQ(money.gold.Value(), 0);
}

TEST_F(PlayerData, LevelsFollowExperienceAndPayOnlyTheOneReached) {
    StartGame();
    PlayerLevelData& levels = DataBase::playerLevelData;
    // 110 experience jumps from level 1 to 3, halfway to the next. The dollars go from 10000 to
    // 25000 and the gold from 0 to 5, the reward of level 3 alone with nothing for passing level
    // 2.
    levels.AddExperience(110, true);
    EXPECT_EQ(levels.level.Value(), 3);
    EXPECT_EQ(levels.shareOfExp.Value(), 0.5f);
    EXPECT_EQ(money.dollars.Value(), 25000);
    EXPECT_EQ(money.gold.Value(), 5);

    levels.ResetExperience(0);
    EXPECT_EQ(levels.level.Value(), 1);
    EXPECT_EQ(Saves().Load("playerExperience", -1), 0);

    // Level 30 is the highest, whatever the experience. The largest value comes last on purpose,
    // since the next step adds to it.
    for (const auto [experience, level] : {std::pair{29, 1}, {1830, 10}, {70729, 29}, {INT32_MAX, 30}}) {
        levels.ResetExperience(experience);
        EXPECT_EQ(levels.level.Value(), level);
    }
    levels.AddExperience(10, true);
    // Ten more on top of the largest 32-bit number must not wrap round to a negative one.
    EXPECT_EQ(levels.experience.Value(), INT32_MAX);
    EXPECT_EQ(PlayerLevelManager::LevelInfo(30).dollars, 555000);
}

TEST_F(PlayerData, AchievementsArePaidOnce) {
    // Fifty races are already enough for an achievement, so it is received during the start
    // itself.
    Given("playerCountOfRaces", 50);
    Given("playerRaceScore_collisions", -1999);
    StartGame();
    EXPECT_THAT(DataBase::achievementsData.receivedAchs.Value(), ElementsAre(AchievementId::countOfRaces50));

    // The stored -1999 becomes -2000 and then -2001. The two calls together bring one more
    // achievement, so repeating the score does not pay again.
    DataBase::statsData.SaveGamescore({{TypeOfScore::collisions, -1}});
    DataBase::statsData.SaveGamescore({{TypeOfScore::collisions, -1}});
    EXPECT_EQ(DataBase::achievementsData.countOfReceived.Value(), 2);
    EXPECT_EQ(money.gold.Value(), 10);
}

TEST_F(PlayerData, WinsOpenTheCampaignInOrderAndARematchClosesNothing) {
    StartGame();
    CompanySaveDataBase& progress = GameData::Get().campaignProgress;
    progress.Load();
    // Does what a win does, in order: names the enemy in a global, marks him beaten, then opens
    // what follows. SetNextisOpen receives only the index, so the state must be set before it.
    const auto beat = [&](const std::string& name) {
        GameManager::currentEnemyName = name;
        progress.SetEnemyState(0, name, EnemyCardState::Defeated);
        progress.SetNextisOpen(0);
    };
    // A copy, because the states change while the loop goes through the names.
    const std::vector<EnemyProgress> coast = progress.enemyStates.at(0);
    for (const EnemyProgress& enemy : coast) {
        // Each enemy must be open by the time his turn comes, and the next group stays locked
        // until the last one is beaten.
        EXPECT_EQ(progress.GetEnemyState(0, enemy.name), EnemyCardState::Open);
        EXPECT_EQ(progress.enemyStates.at(1).front().state, EnemyCardState::Locked);
        beat(enemy.name);
    }
    // Beating the first enemy again must not set the second, already beaten, back to open.
    beat(coast[0].name);
    EXPECT_EQ(progress.GetEnemyState(0, coast[1].name), EnemyCardState::Defeated);
    EXPECT_EQ(progress.enemyStates.at(1).front().state, EnemyCardState::Open);
    // A name the campaign does not know counts as locked and raises no error.
    EXPECT_EQ(progress.GetEnemyState(0, "Stranger"), EnemyCardState::Locked);
}

TEST_F(PlayerData, DearerCarsAreFaster) {
    StartGame();
    // Ordered by price, so walking the map gives the speeds from the cheapest car to the dearest.
    std::map<std::int64_t, float> speedByPrice;
    for (const auto& [name, car] : GameData::Get().vehicles.Data) {
        // Cars without a dollar price are left out, as they have no place in the order.
        if (car.priceDollars > 0) speedByPrice[car.priceDollars] = car.GetVehiclePerformance().speed;
    }
    // Two cars at one price would share an entry and lower this count. The order below allows
    // equal speeds.
    EXPECT_EQ(speedByPrice.size(), 28u);
    EXPECT_TRUE(std::ranges::is_sorted(speedByPrice, {}, [](const auto& entry) { return entry.second; }));
}

TEST(RacePayout, DependsOnTheMedalTheLevelAndWhetherTheEnemyWasBeatenBefore) {
    // Each result pairs a score with a number of gold: 2000 earns 3, 1999 falls to the next step
    // and earns 2, and -50 still earns 1 for a win.
    EnemyData enemy{.enemyCardItem = {.BestResult = {2000, 3}, .RegulaResult = {1000, 2}, .BadResult = {500, 1}}};
    enemy.vehicleData.vehicleData[VehicleDivision::Engine].dataItem[VehicleParts::Engine] = {200, 6000, 300, 1000};
    const struct {
        MatchResult result;
        std::int64_t score;
        bool defeated;
        MoneyDataStruct bonus;
    } cases[] = {
        {MatchResult::win, 2000, false, {5557, 3}}, {MatchResult::win, 1999, false, {3847, 2}},
        {MatchResult::win, 1999, true, {1140, 2}},  {MatchResult::win, -50, true, {570, 1}},
        {MatchResult::lose, 2600, false, {0, 0}},   {MatchResult::none, 0, false, {1000, 0}},
    };
    // The level is 3 throughout. A win at 1999 pays 3847 dollars against a new enemy and 1140
    // against a beaten one, with the same 2 gold. A loss pays nothing even with a score of 2600,
    // while a race without a result pays 1000 dollars.
    for (const auto& [result, score, defeated, bonus] : cases) {
        enemy.defeated = defeated;
        EXPECT_EQ(ToJson(RaceBonus(result, score, &enemy, 3)), ToJson(bonus));
    }
}

TEST(Purchases, InstallingOneLevelUninstallsTheOthersOfThatPart) {
    PlayerVehicleInfo car;
    // Another part of the same division, there to show that installing engine levels leaves it
    // alone.
    car.ChangeEstablishedUpgrade(VehicleDivision::Engine, VehicleParts::AirFilter, 1, true);
    car.ChangeEstablishedUpgrade(VehicleDivision::Engine, VehicleParts::Engine, 1, true);
    car.ChangeEstablishedUpgrade(VehicleDivision::Engine, VehicleParts::Engine, 2, true);
    // Level 3 is recorded as bought but not installed, so level 2 stays in place.
    car.ChangeEstablishedUpgrade(VehicleDivision::Engine, VehicleParts::Engine, 3, false);
    std::vector<bool> installed;
    for (const VehicleUpgradeInfo& entry : car.boughtUpgrades) installed.push_back(entry.established);
    // Entries stand in the order they were added: air filter, then engine levels 1, 2 and 3. Only
    // level 1 was displaced.
    EXPECT_THAT(installed, ElementsAre(true, false, true, false));
}

TEST(ReactiveFields, NotifyOfEqualValuesAndCompleteOnce) {
    ReactiveField<int> field;
    int always = 0;
    int once = 0;
    // The flag says whether a callback is dropped after its first run.
    field.SetOnComplete([&] { ++always; }, false).SetOnComplete([&] { ++once; }, true);
    // The field already holds 0, yet setting it again still notifies. Clear notifies as well,
    // which makes two calls for the lasting callback and one for the other.
    field.SetValue(0);
    field.Clear();
    EXPECT_EQ(always, 2);
    EXPECT_EQ(once, 1);
}

}  // namespace
}  // namespace oncoming
