/*
 * Tests the rules of a race against the bot in the loaded level: collisions and close passes,
 * traffic, the way back to the road, the finish and its rewards, and the controls. Two helpers
 * bring about the situations. One drops a car just before the line, and the other clears the road
 * down to a single traffic car and places the player near it at a chosen speed. The tests then let
 * game time pass and read the score, the scene objects or the text on the screen.
 */
#include "content/data/game_data.h"
#include "engine/input/input.h"
#include "engine/render/post_processing.h"
#include "game/core/economy/money_manager.h"
#include "game/core/player/data_base.h"
#include "game/core/settings/game_settings.h"
#include "game/race/cars/loss_manager.h"
#include "game/race/cars/vehicle_beep_manager.h"
#include "game/race/hud/race_progress.h"
#include "game/race/race_fixture.h"
#include "game/race/roads/road_root_manager.h"
#include "game/race/setup/game_data_saver.h"
#include "game/race/traffic/spawn_list.h"
#include "game/race/traffic/traffic_move_manager.h"
#include "game/race/traffic/traffic_net_worck.h"
#include "game/race/traffic/traffic_vehicle_manager.h"
#include "game/race/traffic/vehicle_creator.h"
#include "game/race/visuals/post_processing_controller.h"
#include "game/ui/shell/main_back_btn_controller.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/controls/player_controls.h"

namespace oncoming {
namespace {

class Race : public RaceTest {
protected:
    /// Some metres before the end of the road, driving towards it.
    static void PutNearFinish(PlayerManager& car, float metres) {
        // The road's last two points give the direction to drive in. At 20 metres a second a car
        // set down 10 metres before the end crosses the line in half a second, well within the
        // waits of the callers.
        const RoadPoint& end = RoadRootManager::RacedRoad()->Tail();
        const Vec3 along = Normalized(end.coordinates - end.prevPoint->coordinates);
        car.GetObject().SetPose(end.coordinates - along * metres + kUp * 0.2f, LookRotation(along));
        car.carController->Body().velocity = along * 20.0f;
    }

    /// Starts a race on a road with one traffic car, and puts the player behind that car, coasting; or, with `beside`,
    /// alongside it with the player's middle that many metres to the left of its side.
    TrafficVehicleAIController& ComeUpBehindTraffic(float kmh, float beside = 0) {
        StartGame();
        // This has to fall between the two starts: the data exists only once the game runs, and
        // the level reads it on loading. StartRace then finds the game running and does not seed
        // the random source again.
        GameData::Get().campaign.locations.at(0).enemyData.at("Milo").enemyCardItem.trafficworkload = 0;
        StartRace();
        Bot().GetObject().SetActive(false);
        // An empty driver input holds neither gas nor brake, so the player coasts and the speed
        // set below decides what happens.
        PlayerControls::autopilot = DriverInput();

        TrafficMoveManager& movement = *TrafficMoveManager::instance;
        const Vec3 ahead = Player().GetObject().TransformPoint(kForward * 40.0f);
        movement.AddVehicle(RecordOf({.index = FindClosestWaypoint(movement.AllWaypoints(), ahead)->listIndex}));
        // Gives the new record time to be shown by a car from the pool, which is looked up next.
        Wait(3);
        TrafficVehicleAIController* found = Scene::Find<TrafficVehicleManager>()->CarOf(movement.Vehicles().back());
        const Object& traffic = found->GetObject();
        // Given in the traffic car's own space, from its middle. Without `beside` the player is
        // 6.5 metres behind it. With 1.75 beside a car 2 metres wide the player is 1 + 1.75 = 2.75
        // metres to its left and one metre back.
        const Vec3 place = beside == 0 ? Vec3(0, 0.05f, -6.5f)
                                       : Vec3(-(traffic.Require<BoxCollider>().Size().x / 2 + beside), 0.05f, -1);
        Player().GetObject().SetPose(traffic.TransformPoint(place), traffic.Rotation());
        Player().carController->Body().velocity = traffic.Forward() * kmh / kKmhPerMetreASecond;
        return *found;
    }
};

TEST_F(Race, ACrashCostsPointsGreysThePictureAndPutsTheCarBackAsAGhost) {
    // Held as a Ref because it is still asked about after the crash has run its course.
    const Ref<TrafficVehicleAIController> victim = ComeUpBehindTraffic(150);
    ASSERT_TRUE(WaitUntil([] { return PostProcessing::Current().colorAdjustments.saturation == -100; }, 1));
    EXPECT_EQ(Score(TypeOfScore::collisions), -300);
    EXPECT_LT(Player().carController->Speed(), 15);
    // While the car is a ghost its collider leaves out some layers, and the mask returning to 0
    // further down marks the end of that state.
    EXPECT_NE(Player().GetObject().Require<Collider>().ExcludedLayers(), 0u);

    Wait(2.5f);
    EXPECT_FALSE(victim->IsLive());
    EXPECT_TRUE(ChaseCamera::active->IsLive());
    EXPECT_EQ(PostProcessing::Current().colorAdjustments.saturation, 0);
    EXPECT_TRUE(WaitUntil([] { return Player().GetObject().Require<Collider>().ExcludedLayers() == 0; }, 3));
}

TEST_F(Race, ABumpCostsLessAndTheCarDrivesOn) {
    // Slower than the 150 of the crash above, and so on the cheaper side of the line between a
    // bump and a crash.
    ComeUpBehindTraffic(96);
    Wait(1.5f);
    EXPECT_EQ(Score(TypeOfScore::collisions), -100);
    EXPECT_GT(Player().carController->Speed(), 50);
}

TEST_F(Race, AHitTrafficCarIsKnockedAboutForAMomentAndThenFindsItsLaneAgain) {
    TrafficVehicleAIController& victim = ComeUpBehindTraffic(0);
    EXPECT_EQ(victim.rotationSpeed, 30) << "it has found its heading";
    Object& car = victim.GetObject();
    const RigidBody& body = car.Require<RigidBody>();
    // Traffic is moved along its lane as a kinematic body, which no impulse can push. The hit must
    // turn it into a dynamic one, and getting back to kinematic is the sign that it follows its
    // lane again.
    ASSERT_TRUE(body.isKinematic);
    const Vec3 push = car.Forward() * 800.0f;
    // The collision is reported by hand, so that its strength is known exactly and does not depend
    // on how the cars would have met.
    Player().OnCollisionEnter({.other = car, .impulse = push, .point = car.Position(), .normal = -car.Forward()});
    EXPECT_FALSE(body.isKinematic);
    EXPECT_EQ(body.Mass(), 500);
    EXPECT_EQ(Score(TypeOfScore::collisions), -50) << "a scratch";

    EXPECT_TRUE(WaitUntil([&] { return body.isKinematic; }, LossManager::Instance->timeUntilRebirth + 0.1f));
    Wait(2);
    EXPECT_TRUE(victim.IsLive());
    // Cast from 2 metres above the car to 2 metres below it. Without the mask the ray would meet
    // the car's own collider and not the road.
    const auto road = Physics::Raycast({car.Position() + kUp * 2.0f, -kUp}, 4,
                                       kAllLayers & ~MaskOf(Layers::Traffic, Layers::Trigger));
    ASSERT_TRUE(road);
    EXPECT_NEAR(car.Position().y, road->point.y, 0.1f) << "on the road, and not in it";
    EXPECT_LT(glm::distance(car.Position(), victim.targetPos), 12) << "behind its point, as it always is";
    // Less than about 8 degrees from upright.
    EXPECT_GT(glm::dot(car.Up(), kUp), 0.99f);
}

TEST_F(Race, AClosePassScoresOnceAndRushesFromThePassedCarForAWhile) {
    const Object& passed = ComeUpBehindTraffic(110, 1.75f).GetObject();
    // Collects the sound objects hung on the player's car. They are returned as Refs, so that one
    // can be tested for being gone after it is destroyed.
    const auto rushes = [] {
        std::vector<Ref<Object>> found;
        for (Object* child : Player().GetObject().Children()) {
            if (child->name == "NAME") found.emplace_back(*child);
        }
        return found;
    };
    bool pointsShown = false;
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Remembered from poll to poll, as the points may show at another moment than the one
            // at which the sound appears.
            pointsShown = pointsShown || Shows("+200");
            return !rushes().empty();
        },
        2));
    const Ref<Object> rush = rushes().front();
    EXPECT_LT(glm::distance(rush->Position(), passed.Position()), 1.5f) << "it starts where the passed car is";
    EXPECT_TRUE(rush->Require<AudioSource>().positional);
    EXPECT_TRUE(pointsShown);

    Wait(0.8f);
    // The cars have stayed close for another 0.8 seconds, and the pass must still have counted
    // once and made one sound.
    EXPECT_EQ(Score(TypeOfScore::ridingNextToAnotherCar), 200);
    EXPECT_EQ(rushes().size(), 1u);
    Wait(3.5f);
    // 0.8 + 3.5 = 4.3 seconds after it began it must still be there, and at 5.3 it must be gone.
    EXPECT_TRUE(rush);
    Wait(1);
    EXPECT_FALSE(rush) << "its source is gone five seconds after it began";
}

TEST_F(Race, TrafficGivesWayToACarThatStandsInItsLane) {
    const Object& traffic = ComeUpBehindTraffic(0).GetObject();
    // Far enough ahead for the traffic car to brake: its stop lights must come on, and six seconds
    // later there must still have been no collision.
    Player().GetObject().SetPosition(traffic.TransformPoint({0, 0.3f, 55}));
    const Object& stopLights = *traffic.Find("Stop lights");
    EXPECT_TRUE(WaitUntil([&] { return stopLights.ActiveSelf(); }, 2));
    Wait(6);
    EXPECT_EQ(Score(TypeOfScore::collisions), 0);
}

TEST_F(Race, TheSameRivalBringsTrafficToTheSamePlacesWhichCanBeReadBackFromItsFile) {
    StartRace();
    const TrafficMoveManager& movement = *TrafficMoveManager::instance;
    TrafficSidItem kept;
    kept.Load(movement.AllWaypoints());
    EXPECT_FALSE(kept.item.empty());
    // The file and the live traffic are compared entry by entry, so the order has to agree too.
    EXPECT_TRUE(std::ranges::equal(kept.item, movement.Vehicles(), {}, &SidItem::trailerCondition,
                                   &VehicleMoveItem::trailerActivate));
    EXPECT_TRUE(std::ranges::any_of(kept.item, [](const SidItem& item) { return item.vehicleType != 0; }));

    // Another seed for the second race. The game is already running, so StartRace does not put its
    // own seed back. The places must come out the same all the same, while the classes and
    // trailers must differ.
    Random() = RandomSource(7);
    StartRace();
    TrafficSidItem again;
    again.Load(TrafficMoveManager::instance->AllWaypoints());
    EXPECT_TRUE(std::ranges::equal(again.item, kept.item, {}, &SidItem::index, &SidItem::index));
    EXPECT_NE(again.item, kept.item) << "the classes and trailers are drawn from the game's shared source";
}

TEST_F(Race, TheSceneHoldsTheRivalsCardOnceAndTheTrafficAPlaceForACarMaker) {
    StartRace();
    ASSERT_TRUE(GameDataSaver::instance);
    EXPECT_EQ(GameDataSaver::instance->enemyCard.name, "Milo");
    Object& copy = Scene::Root().AddChild("Copy");
    copy.Add<GameDataSaver>();
    Wait(0.1f);
    // The first saver stays the instance, and a second one removes itself from its object.
    EXPECT_FALSE(copy.Get<GameDataSaver>());
    EXPECT_TRUE(TrafficMoveManager::instance->GetObject().Get<VehicleCreator>());
    EXPECT_TRUE(Scene::Find<PostProcessingController>()->enablePostProcessing);
}

TEST_F(Race, TheFollowRuleBrakesBehindASlowerRecordAndSpeedsUpOnceItIsGone) {
    const Object& stopLights = *ComeUpBehindTraffic(0).GetObject().Find("Stop lights");
    TrafficMoveManager& movement = *TrafficMoveManager::instance;
    // Taken before the next record is added, because the last record is then the slower one.
    const VehicleMoveItem& follower = movement.Vehicles().back();
    // Placed at the very waypoint the follower is heading for, so the rule sees it at once and
    // takes over its speed of 40.
    movement.AddVehicle(RecordOf({.index = follower.TargetWaypoint, .currentSpeed = 40}));
    movement.VehicleAI(follower);
    EXPECT_EQ(follower.currentSpeed, 40);
    EXPECT_TRUE(stopLights.ActiveSelf());

    movement.GetObject()
        .Require<TrafficLinksManager>()
        .waypoints.at(movement.Vehicles().back().CurrentWayPoint)
        .VehicleFromMe = nullptr;
    movement.VehicleAI(follower);
    EXPECT_EQ(follower.currentSpeed, 80);
    EXPECT_FALSE(stopLights.ActiveSelf());
}

TEST_F(Race, APeerCanNameOnlyAFreePoolCarForARecord) {
    ComeUpBehindTraffic(0);
    TrafficMoveManager& movement = *TrafficMoveManager::instance;
    const VehicleMoveItem& shown = movement.Vehicles().back();
    movement.AddVehicle(RecordOf({.index = shown.TargetWaypoint}));
    const VehicleMoveItem& record = movement.Vehicles().back();
    // Sends the message a peer would send, then tells whether the record took the car named in it.
    const auto name = [&](int car) {
        TrafficNetWorck::instance->ResiveActivateVehicle(static_cast<std::uint8_t>(car),
                                                         static_cast<std::uint8_t>(record.ListIndex));
        return record.CreatedVehicleIndex == car;
    };
    EXPECT_FALSE(name(200));
    // This car already shows the other record, and giving it to a second one would leave two
    // records moving one car.
    EXPECT_FALSE(name(shown.CreatedVehicleIndex));
    // Picks 1 if the other record has car 0 and otherwise 0, so the car named is never the one in
    // use.
    EXPECT_TRUE(name(shown.CreatedVehicleIndex == 0 ? 1 : 0));
}

TEST_F(Race, TheStopWatchOffersTheWayBackToACarThatStandsOrFacesBackwards) {
    ComeUpBehindTraffic(60);
    LossManager& loss = *LossManager::Instance;
    Object& car = Player().GetObject();
    // Runs the watch once and reads the button, so the answer belongs to this moment. Used as a
    // wait condition it runs the watch again at each poll.
    const auto offered = [&] {
        loss.PlayerStopSearch();
        return loss.backToRoadBtn->GetObject().ActiveSelf();
    };
    Wait(0.1f);
    EXPECT_FALSE(offered());
    car.Rotate({0, 180, 0});
    EXPECT_TRUE(offered());
    // Brought back to the spot it already stands on, so only the heading and the state of the
    // watch can make the offer go away.
    loss.PlayerRebirth(car.Position(), Player());
    EXPECT_FALSE(offered());

    Player().carController->Body().velocity = {};
    Wait(0.1f);
    // Standing still is allowed for a while: no offer during the first 1.5 seconds of watching,
    // then one within the next second.
    EXPECT_FALSE(WaitUntil(offered, 1.5f));
    EXPECT_TRUE(WaitUntil(offered, 1));
}

TEST_F(Race, CrossingTheLineTwicePaysOnceAndARematchPaysNoSecondFirstWin) {
    StartRace();
    // The second pass must add neither experience nor another race to the statistics.
    for (int pass = 0; pass < 2; ++pass) {
        PutNearFinish(Player(), 10);
        Wait(1.5f);
    }
    EXPECT_TRUE(Shows("Win"));
    EXPECT_EQ(DataBase::playerLevelData.experience.Value(), 10);
    EXPECT_EQ(DataBase::statsData.countOfRaces.Value(), 1);
    // The dollars for the score differ from race to race, so they are taken off before the two
    // wins are compared.
    const std::int64_t firstWin = MoneyManager::summondDollar - MoneyManager::dollarsByScore;

    ASSERT_TRUE(Play("tap \"Rematch\"\nuntil-text \"GO!\""));
    PutNearFinish(Player(), 10);
    ASSERT_TRUE(Play("until-text \"Win\" 2"));
    EXPECT_LT(MoneyManager::summondDollar - MoneyManager::dollarsByScore, firstWin);
}

TEST_F(Race, ComingSecondLosesEvenIfTheWinnerHasLeft) {
    StartRace();
    PutNearFinish(Bot(), 10);
    Wait(1.5f);
    // Removed only after it has crossed the line, so its win must be remembered without the car.
    Bot().GetObject().Destroy();
    PutNearFinish(Player(), 10);
    EXPECT_TRUE(Play("until-text \"Lose\" 2\ntap \"Continue\"\nuntil-scene NetTest_Launcher"));
    EXPECT_FALSE(GameManager::currentLocationData->GetCurrentEnemy()->defeated);
}

TEST_F(Race, ACarThatHasLeftTheWorldIsFetchedBack) {
    StartRace();
    Object& car = Player().GetObject();
    const Vec3 start = car.Position();
    // Four metres down is below the road, where the car could only go on falling.
    car.SetPosition(start - kUp * 4.0f);
    Wait(1);
    EXPECT_NEAR(car.Position().y, start.y, 1);
}

TEST_F(Race, TheRoadsLengthIsWrittenAsThePlayersLanguageWritesNumbers) {
    StartRace();
    const float km = ConvertMetersToKm(RoadRootManager::RacedRoad()->MaxDistance());
    ASSERT_NE(km, std::trunc(km)) << "a road of whole kilometres shows no decimal point";
    Wait(0.3f);
    EXPECT_TRUE(Shows(fmt::format("{} km", km)));
    ASSERT_TRUE(Localization::Select("ru"));
    Wait(0.3f);
    std::string russian = fmt::format("{} км", km);
    // The language changes the decimal point to a comma. There is a point to find because the
    // length was shown above not to be a whole number.
    russian.replace(russian.find('.'), 1, ",");
    EXPECT_TRUE(Shows(russian)) << russian;
}

TEST_F(Race, AnOnlineRaceWithoutARoomLeadsBackToTheMenu) {
    StartGame();
    // Loaded directly, since the script's own load would make it a race against the bot.
    Scene::Load("LocationPerformanceTest");
    EXPECT_TRUE(Play("until-scene LocationPerformanceTest\nuntil-scene NetTest_Launcher 3"));
}

TEST_F(Race, OneBackPressLeavesTheSettingsAndTakesTheBackButtonOffTheMap) {
    using Back = MainBackBTNController;
    StartRace();
    ASSERT_TRUE(Play("tap \"Settings\"\n wait 0.5\n tap \"Back\"\n wait 0.5"));
    EXPECT_FALSE(Shows("Controls"));
    EXPECT_FALSE(Shows("Main menu"));
    EXPECT_FALSE(Shows("Back")) << "nothing is left to go back to";
    EXPECT_EQ(Back::Depth(), 0);

    // What was open before keeps its own way back.
    bool closed = false;
    // Registered before the settings open, so it lies beneath them: the first press may close only
    // the settings, and the second must reach this one.
    Back::AddNewPanel(&Player(), [&] { closed = true; });
    ASSERT_TRUE(Play("tap \"Settings\"\n wait 0.5\n tap \"Back\"\n wait 0.5"));
    EXPECT_FALSE(Shows("Controls"));
    EXPECT_FALSE(closed);
    ASSERT_TRUE(Play("tap \"Back\""));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Shows("Back"));
}

TEST_F(Race, EachKindOfControlDrivesAndSteers) {
    struct Kind {
        int setting;
        const char* gas;
        const char* right;
    };
    StartRace();
    // Presses at an offset from the control's middle and returns the point to drag to, so the same
    // numbers suit every control. The control is looked up at each call, after the setting has
    // been changed.
    const auto hold = [](int finger, const char* name, Vec2 from, Vec2 to) {
        const Vec2 middle = Scene::FindObject("Driving")->Find(name)->Position();
        InputFeed::PointerDown(finger, middle + from);
        return middle + to;
    };
    // A null name means that this kind has no such control to touch. Kind 1 steers by tilting
    // alone, and kinds 2 and 4 drive on without a gas button.
    for (const Kind kind : {Kind{0, "Gas", "Right"},
                            {1, "Gas", nullptr},
                            {2, nullptr, "Joystick"},
                            {3, "Gas", "Wheel"},
                            {4, nullptr, "Right"}}) {
        SCOPED_TRACE(kind.setting);
        GameSettings::instance->SetMobileController(kind.setting);
        Wait(0.1f);
        if (kind.gas) hold(1, kind.gas, {}, {});
        // On the wheel, going from (0, 40) to (35, 35) is an eighth of a turn about its middle.
        const Vec2 dragTo = kind.right ? hold(2, kind.right, {0, 40}, {35, 35}) : Vec2();
        InputFeed::Tilt({0.3f, -1, 0});
        Wait(0.1f);
        InputFeed::PointerMove(2, dragTo);
        Wait(0.1f);
        EXPECT_GT(Player().carController->Input().throttle, 0.5f);
        EXPECT_GT(Player().carController->Input().steer, 0.3f);
        // Both fingers are lifted and given time to take effect, or the next kind would start with
        // a control still held.
        for (const int finger : {1, 2}) InputFeed::PointerUp(finger, {});
        Wait(0.3f);
    }
}

TEST_F(Race, TheKeyboardWorksHornAndCameraAndOnlyTheOwnNitroMovesTheView) {
    StartRace();
    // Read before anyone boosts, as the measure for both checks: the bot's nitro must leave it
    // alone, and the player's must add 15.
    const float usual = ChaseCamera::active->maximumFieldOfView;
    Wait(1);
    ASSERT_TRUE(Bot().carController->Nitro().IsBoosting());
    EXPECT_FLOAT_EQ(ChaseCamera::active->maximumFieldOfView, usual);

    ASSERT_TRUE(Play("key shift down\nkey h down\nkey c down\nwait 1.5"));
    EXPECT_NEAR(ChaseCamera::active->maximumFieldOfView, usual + 15, 0.1f);
    EXPECT_TRUE(Player().GetObject().Require<VehicleBeepManager>().m_AudioSource->IsPlaying());
    EXPECT_EQ(ChaseCamera::active->Mode(), CameraMode::TPS2);
}

}  // namespace
}  // namespace oncoming
