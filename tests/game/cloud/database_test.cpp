/*
 * Runs the cloud database through the game's manager and checks counters, reads and a full save
 * and reload. Calls that change data are started without being waited for, while reads return
 * tasks that the fixture awaits by running the game. The last test writes through the data stores,
 * clears the local values and loads again, so that what it then finds must come from the cloud.
 */
#include "game/cloud/accounts/authentication.h"
#include "game/cloud/database/cloud_manager.h"
#include "game/support/game_test.h"
#include "support/server_process.h"

namespace oncoming {
namespace {

class CloudDatabase : public GameTest {
protected:
    // Keeps the game running until the task ends, since the work needs its frames, and then hands
    // out the result.
    template <class T>
    T Await(Task<T> task) {
        EXPECT_TRUE(WaitUntil([&] { return !task.IsRunning(); }));
        return task.Result();
    }
};

TEST_F(CloudDatabase, TheNoInternetPanelLastsAsLongAsTheOutage) {
    ServerProcess server;
    UseServer(server.Address().Text());
    // Stopped before the game starts, so the game begins during an outage; its address was taken
    // while the server still ran.
    server.Stop();
    StartGame();
    const Ref<Object> panel = CloudManager::instance->panelNoInternet;
    EXPECT_TRUE(WaitUntil([&] { return panel->ActiveSelf(); }));
    server.Start();
    EXPECT_TRUE(WaitUntil([&] { return !panel->ActiveSelf(); }));
}

TEST_F(CloudDatabase, OverlappingCountChangesAllCountAndStopAtZero) {
    StartGame();
    CloudManager& cloud = *CloudManager::instance;
    // The changes are sent without waiting in between. Rating 990 goes up by 1 and down by 2 and
    // stops at 0, while 1000, lowered with no count to begin with, gets no entry.
    for (const auto [rating, change] : {std::pair{1000, -1}, {1005, 1}, {1005, 1}, {1005, 1}, {990, 1}, {990, -2}}) {
        cloud.ChangeExestingRatingValues(rating, change);
    }
    // Moves one from 1005 to 1010, which turns the three counted above into 2 and 1.
    cloud.ChangeExestingRatingValues1(1005, 1010, 1);
    EXPECT_EQ(Await(cloud.GetExistingRatingValues()), (std::map<int, std::int64_t>{{990, 0}, {1005, 2}, {1010, 1}}));

    cloud.UpdateRatingEntry({.value = 1234});
    EXPECT_EQ(Await(cloud.GetRatingValueOfThisPlayer()), 1234);
    // Neither an empty id nor a slash before the id may lead to an entry, although this player has
    // one.
    for (const std::string& id : {std::string(), "/" + cloud.UserId()})
        EXPECT_EQ(Await(cloud.GetRatingValue({id})), std::nullopt);
}

TEST_F(CloudDatabase, ReadsGiveTheNodesTextAndNothingForAMissingOne) {
    StartGame();
    CloudManager& cloud = *CloudManager::instance;
    const std::string id = cloud.UserId();
    cloud.Initialize();
    EXPECT_EQ(cloud.UserId(), id) << "a second start changes nothing";

    cloud.SaveDataInUser("playerName", R"("Ann")");
    EXPECT_EQ(Await(cloud.DownloadDataSync("users/", true, "playerName", false)), "Ann");
    // The last argument chooses between the stored JSON, quotes included, and the plain text.
    EXPECT_EQ(Await(cloud.DownloadDataSync("users/", true, "playerName", true)), R"("Ann")");
    for (const bool raw : {true, false})
        EXPECT_EQ(Await(cloud.DownloadDataSync("users/", true, "nothingHere", raw)), std::nullopt);
}

TEST(CloudConversions, FlatObjectsBecomePairsAndWholeNumbers) {
    // The comma inside a key shows that the text is parsed and not just split at commas.
    EXPECT_EQ(ConvertCloudJson(R"({"a":1,"b,":2})"), R"([{"Key":"a","Value":1},{"Key":"b,","Value":2}])");
    EXPECT_EQ(ConvertToDictionaryOfInt(ParseJson(R"({"a":3000000000,"b":"7","c":null})")),
              (OrderedMap<std::string, std::int64_t>{{"a", 3'000'000'000}, {"b", 7}, {"c", 0}}));
}

TEST_F(CloudDatabase, TheStoresMakeTheRoundTripInTheCloudSaveMode) {
    // Started by hand, because the save mode has to be set after the authentication object exists
    // and before the data is loaded.
    playtest.emplace(PlaytestOptions{.dataFolder = folder.Path()}, output);
    ASSERT_TRUE(WaitUntil([] { return bool(Authentication::instance); }));
    Authentication::instance->saveMode = DataBase::VerificationOption::cloudDatabase;
    ASSERT_TRUE(WaitUntil([] { return bool(DataBase::dataIsLoaded); }));

    // Too large for 32 bits, so a narrower type on the way would show.
    constexpr std::int64_t kHuge = 3'000'000'000;
    for (int race = 0; race < 2; ++race) {
        DataBase::moneyData.AddMoneyValues(-100, 3);
        DataBase::playerLevelData.AddExperience(10);
        DataBase::statsData.SaveGamescore({{TypeOfScore::result, kHuge}});
    }
    DataBase::statsData.SaveRating({.value = 1005, .additionalValue = -5});
    Wait(0.1f);
    PlayerMainData& main = DataBase::playerMainData;
    // A copy, since the stored value is cleared before the comparison.
    const PlayerVehicleInfo starter = main.vehiclesInfo.Value().at(PlayerMainData::kStarterCar);
    ASSERT_TRUE(WaitUntil([] { return !RealTimeHold::Any(); }));

    // What no car, slot or flag can be made of is passed over.
    CloudManager& cloud = *CloudManager::instance;
    cloud.UpdateData(cloud.UserPath("vehicles"), {{"NoSuchCar", {{"boughtDetails", Json::object()}}}});
    cloud.UpdateData(cloud.UserPath("vehicles/" + NameOf(PlayerMainData::kStarterCar) + "/boughtDetails"),
                     {{"Hood/7/established", "yes"}, {"NoSuchSlot/1/established", true}});
    ASSERT_TRUE(WaitUntil([] { return !RealTimeHold::Any(); }));

    // Without clearing these and the loaded flag, the checks below could pass on values left in
    // memory.
    main.vehiclesInfo.Clear();
    DataBase::moneyData.dollars.Clear();
    DataBase::playerLevelData.experience.Clear();
    DataBase::statsData.countOfRaces.Clear();
    DataBase::statsData.score.at(TypeOfScore::result).Clear();
    DataBase::dataIsLoaded = false;
    Await(DataBase::Initialize(DataBase::VerificationOption::cloudDatabase));
    // Two races at 100 each off the starting 10000.
    EXPECT_EQ(DataBase::moneyData.dollars.Value(), 9800);
    EXPECT_EQ(DataBase::playerLevelData.experience.Value(), 20);
    EXPECT_EQ(DataBase::statsData.countOfRaces.Value(), 2);
    EXPECT_EQ(DataBase::statsData.score.at(TypeOfScore::result).Value(), 2 * kHuge);
    // The 5 points held back with the saved 1005 are taken off on loading.
    EXPECT_EQ(DataBase::statsData.rating.Value(), 1000) << "an abandoned match is lost";
    EXPECT_EQ(main.availableCars.Value().size(), 1u);
    const PlayerVehicleInfo& restored = main.vehiclesInfo.Value().at(PlayerMainData::kStarterCar);
    // The order of the upgrades may change on the way, so it is not compared.
    EXPECT_THAT(restored.boughtUpgrades, testing::UnorderedElementsAreArray(starter.boughtUpgrades));
    EXPECT_EQ(ToJson(restored.boughtDetails), ToJson(starter.boughtDetails));
}

}  // namespace
}  // namespace oncoming
