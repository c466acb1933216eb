/*
 * Exercises the older map, camera, traffic, finish screen and helper components inside the running
 * game. Most of them are not taken from the scene: a test builds a bare object, adds the
 * component, fills in its references and lets game time pass before it looks at the result. Where
 * a component has to find its settings ready when it wakes, the object is switched off during the
 * set-up and on afterwards. The last test needs no game, as it only calculates a curve.
 */
#include "game/core/global_events_manager.h"
#include "game/core/player/data_base.h"
#include "game/garage/choosing/change_vehicle_manager.h"
#include "game/garage/choosing/panel_with_all_cars.h"
#include "game/online/cars/smoothstep_car_sync.h"
#include "game/online/lobby/lobby_manager.h"
#include "game/race/cameras/camera_manager_tps.h"
#include "game/race/cameras/change_camera.h"
#include "game/race/cars/vehicle_beep_manager.h"
#include "game/race/legacy/bezier.h"
#include "game/race/legacy/gamescore_finish.h"
#include "game/race/legacy/scene_aids.h"
#include "game/race/legacy/simple_cameras.h"
#include "game/race/legacy/traffic_leftovers.h"
#include "game/race/legacy/truck_trailer.h"
#include "game/race/legacy/virtual_camera_controller.h"
#include "game/race/race_fixture.h"
#include "game/race/rating/rating_system.h"
#include "game/race/setup/initialize_level.h"
#include "game/race/traffic/traffic_net_worck.h"
#include "game/ui/campaign/legacy/location_map_screen.h"
#include "game/ui/shell/upper_panel_controller.h"
#include "vehicle/camera/chase_camera.h"

namespace oncoming {
namespace {

using OlderRaceCode = RaceTest;

TEST_F(OlderRaceCode, TheFlatMapChoosesALocationAndMakesOneSetOfCards) {
    StartGame();
    // The shared script brings up the map, and the tap added to it confirms the choice. Counting
    // the cards afterwards shows that they were not made twice.
    ASSERT_TRUE(Play(PlayScript("location_map.play") + "tap \"Choose\"\nwait 0.5"));
    EXPECT_EQ(Scene::Find<LobbyManager>()->MapNumber, 1);
    EXPECT_EQ(Scene::FindAll<EnemyCard>().size(), 6u);
}

TEST_F(OlderRaceCode, TheFlatMapWaitsForAKnownMapAndFollowsTheGaragesCar) {
    StartGame();
    ASSERT_TRUE(Play("load LocationMap"));
    auto& screen = *Scene::Find<LocationMapScreen>();
    // With no map chosen yet the button must do nothing, so neither the stack of back actions nor
    // the number of cards may change.
    const std::size_t depth = MainBackBTNController::Depth();
    screen.chooseMapBtn->onClick.Invoke();
    EXPECT_EQ(MainBackBTNController::Depth(), depth);
    EXPECT_TRUE(Scene::FindAll<EnemyCard>().empty());

    // Set before the call that reports the error, so that this one error is expected by the time
    // it comes.
    expectedErrors = 1;  // "Index out of range"
    screen.ChooseMap(5);
    // The number is kept even though it is out of range, so the button has to cope with it as
    // well: it makes no cards for map 5.
    EXPECT_EQ(screen.lobbyManager->MapNumber, 5);
    screen.chooseMapBtn->onClick.Invoke();
    EXPECT_TRUE(Scene::FindAll<EnemyCard>().empty());

    for (const VehicleName car : {VehicleName::Hummer, VehicleName::R32}) {
        // Invoking the garage's event stands in for a tap on a car. Two cars are tried in turn, so
        // a name or picture that was set once and never updated would be noticed.
        screen.changeVehicleManager->onVehicleChoosed.Invoke(car);
        EXPECT_EQ(screen.myVehicleNameText->Text(), NameOf(car));
        EXPECT_EQ(screen.myVehicleImage->sprite, screen.panelWithAllCar->vehicleIcons->vehicleIcons.Find(car)->sprite);
    }
}

TEST_F(OlderRaceCode, VirtualCamerasSwitchAndComeBackFromTheFixedView) {
    StartRace();
    Object& rig = Scene::Root().AddChild("Rig");
    // The controller is asked for its cameras by these object names below, so the names matter as
    // much as the components.
    for (const char* role : {"Cam3rdPerson", "Cam1stPerson", "Cam3rdPersonFixed"}) {
        Object& camera = rig.AddChild(role);
        camera.Add<Camera>();
        camera.Add<VirtualCamera>().offset = {0, 2, -6};
    }
    auto& cameras = rig.Add<VirtualCameraController>();
    const auto active = [&]() -> const Object& { return cameras.GetActiveCamera()->GetObject(); };
    cameras.Initialize(Player().GetObject());
    Wait(1);
    // Measured in the car's own space, so the check holds whichever way the road turns: the z of
    // -6 from the offset means six metres behind the car.
    EXPECT_NEAR(Player().GetObject().InverseTransformPoint(active().Position()).z, -6, 0.01f);

    cameras.SetCam3rdPersonFixed();
    EXPECT_EQ(active().name, "Cam3rdPersonFixed");
    cameras.UnsetCam3rdPersonFixed();
    EXPECT_EQ(active().name, "Cam3rdPerson");
    // The fixed view was left for the third person camera, so one press of the camera button must
    // step from there to the first person one.
    ChangeCamera::TriggerButtonDownEvent();
    EXPECT_EQ(active().name, "Cam1stPerson");
}

TEST_F(OlderRaceCode, TheSimpleCamerasKeepUpWithTheCars) {
    StartRace();
    Object& follower = Scene::Root().AddChild("Follower");
    follower.Add<CameraContrroller>().target = Player().GetObject();
    Object& overhead = Scene::Root().AddChild("Overhead");
    Object& rival = Scene::Root().AddChild("Rival's icon");
    // The order of the icons matters: the first belongs to the own car and the second to the
    // rival, whose position is checked below.
    overhead.Add<MinimapCamera>().icons = {Scene::Root().AddChild("Own icon"), rival};
    Wait(3);

    const Vec3 car = Player().GetObject().Position();
    EXPECT_LT(glm::distance(follower.Position(), car), 6);
    // The camera hangs at a height of 100 and the icons at 50, so the icons lie between it and the
    // road. Only x and z follow the cars.
    EXPECT_LT(glm::distance(overhead.Position(), {car.x, 100, car.z}), 1);
    const Vec3 bot = GameManager::instance->secondPlayer.playerManager->GetObject().Position();
    EXPECT_LT(glm::distance(rival.Position(), {bot.x, 50, bot.z}), 1);
}

TEST_F(OlderRaceCode, ASmoothedCopyReachesTheStreamedPoseWithoutOvershooting) {
    StartGame();
    Object& original = Scene::Root().AddChild("Original");
    original.SetPosition({10, 0, 0});
    original.Add<NetworkView>();
    StreamWriter sent;
    // Written once and never again, so the copy has a single pose to move towards.
    original.Add<SmoothstepCarSync>().WriteStream(sent);

    Object& copy = Scene::Root().AddChild("Copy");
    // The copy must count as another player's object, since it is the receiving side that is
    // tested here.
    copy.Add<NetworkView>().SetMineOffline(false);
    StreamReader received(sent.values);
    copy.Add<SmoothstepCarSync>().ReadStream(received);
    Wait(0.1f);
    // A tenth of a second in, the copy must be well under way from 0 to 10. A jump straight to the
    // target would fail the upper bound, and a copy that had hardly started would fail the lower
    // one.
    EXPECT_THAT(copy.Position().x, testing::AllOf(testing::Gt(3), testing::Lt(9)));
    Wait(1);
    EXPECT_NEAR(copy.Position().x, 10, 0.001f);
}

TEST_F(OlderRaceCode, TheOlderTrafficComponentsLetGoOfFarCarsAndKeepNoWrecks) {
    StartRace();
    Object& older = Scene::Root().AddChild("Older traffic");
    older.Add<NetWorckSystemBurst>();
    older.Add<TrafficSyncManager>();
    older.Add<TrafficManager>();
    auto& spawner = older.Add<TrafficSpawner>();
    Object& near = Scene::Root().AddChild("Near");
    Object& far = Scene::Root().AddChild("Far");
    // One metre further out than the spawner keeps its cars, while the near one stays where it was
    // created.
    far.SetPosition({0, 0, spawner.spawnRadius + 1});
    spawner.spawnedCars = {near, far};
    // With a single waypoint the choice of a spawn point has only one possible answer.
    spawner.waypoints = {near};

    Wait(0.1f);
    EXPECT_EQ(NetWorckSystemBurst::instance.Get(), older.Get<NetWorckSystemBurst>());
    EXPECT_EQ(TrafficSyncManager::Instance.Get(), older.Get<TrafficSyncManager>());
    ASSERT_EQ(spawner.spawnedCars.size(), 1u);
    EXPECT_EQ(spawner.spawnedCars[0].Get(), &near);
    EXPECT_EQ(spawner.ChooseSpawnPoint().Get(), &near);

    auto& traffic = *TrafficNetWorck::instance;
    const TrafficNetWorck::CrashedVehicle wreck{3, VehicleType::truck, near};
    traffic.AddTrafficVehicle_Crashed(wreck);
    // The same wreck reported twice must be held once, so that the single removal below leaves the
    // list empty.
    traffic.AddTrafficVehicle_Crashed(wreck);
    EXPECT_EQ(traffic.crashedTraffic.size(), 1u);
    traffic.RemoveTrafficVehicle_Crashed(wreck);
    EXPECT_TRUE(traffic.crashedTraffic.empty());
}

TEST_F(OlderRaceCode, TheSceneAidsSetALinesWidthsMarkAPlaceAndTellWhatEntersATrigger) {
    StartRace();
    Object& aids = Scene::Root().AddChild("Aids");
    auto& line = aids.Add<LineRenderer>();
    auto& widths = aids.Add<LineRenderExtension>();
    widths.startWidth = 3;
    widths.endWidth = 1;
    aids.Add<EmptyPoint>();
    Object& zone = Scene::Root().AddChild("Zone");
    zone.SetLayer(Layers::Trigger);
    // Thirty metres ahead of the car, so that the ten metre box is still empty and the car enters
    // it only when it is moved there below.
    zone.SetPosition(Player().GetObject().TransformPoint(kForward * 30.0f));
    zone.Add<BoxCollider>(Vec3(10)).SetTrigger(true);
    zone.Add<TriggerOnPlayerCar>();

    testing::internal::CaptureStderr();
    // The trigger writes the name of what enters it to the error stream. The capture therefore
    // starts first, and the car gets a name that nothing else would print.
    Player().GetObject().name = "Visitor";
    Player().GetObject().SetPosition(zone.Position());
    Wait(0.2f);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Visitor"));
    EXPECT_EQ(line.width, 3);
    EXPECT_EQ(line.endWidth, 1);
}

TEST_F(OlderRaceCode, TheCameraPresetsGoRoundAndTheHornSoundsForAsLongAsItIsAsked) {
    StartGame();
    Object& rig = Scene::Root().AddChild("Rig");
    // Switched off while the presets are filled in, so that the first of them is already there
    // when the components start.
    rig.SetActive(false);
    rig.Add<Camera>();
    auto& chase = rig.Add<ChaseCamera>();
    auto& presets = rig.Add<CameraManagerTPS>();
    presets.customSettingsTPS = {{6, 2}, {8, 3}, {4, 1.5f}};
    rig.SetActive(true);
    const auto settled = [&](const CustomSettingsTPS& preset) {
        Wait(0.6f);
        // Compared exactly, so the easing must land on the preset's own values within 0.6 seconds
        // and not merely come close.
        return chase.TPSDistance == preset.TPSDistance && chase.TPSHeight == preset.TPSHeight;
    };
    EXPECT_TRUE(settled(presets.customSettingsTPS[0]));
    presets.ChangeCameraSettings(2);
    Wait(0.25f);
    // On the way from the first preset's distance of 6 to the last one's 4, a quarter of a second
    // must fall strictly between the two.
    EXPECT_THAT(chase.TPSDistance, testing::AllOf(testing::Gt(4), testing::Lt(6))) << "it eases";
    EXPECT_TRUE(settled(presets.customSettingsTPS[2]));
    presets.ChangeCameraSettings();
    EXPECT_TRUE(settled(presets.customSettingsTPS[0])) << "after the last comes the first";

    StartRace();
    auto& horn = Player().GetObject().Require<VehicleBeepManager>();
    // Asked for half a second: at 0.3 seconds the horn must still sound, and at 0.7 both the state
    // and the source must be off.
    horn.TurnOnSignal(0.5f);
    Wait(0.3f);
    EXPECT_TRUE(horn.signalState && horn.m_AudioSource->IsPlaying());
    Wait(0.4f);
    EXPECT_FALSE(horn.signalState || horn.m_AudioSource->IsPlaying());
}

TEST_F(OlderRaceCode, TheSinglePlayerSetUpMakesOnlyTheOwnCarAtTheStartAndAFewTrailers) {
    StartGame();
    // Set before the scene loads, because the level reads it while it is being set up.
    GameManager::GamePlayType = GameType::singlePlayer;
    // Not through the script's load, which makes every race one against the bot.
    std::ignore = Scene::Load("LocationPerformanceTest");
    ASSERT_TRUE(Play("until-text \"GO!\""));
    ASSERT_EQ(Scene::FindAll<PlayerManager>().size(), 1u);
    EXPECT_EQ(Scene::Find<PlayerManager>(), GameManager::instance->firstPlayer.playerManager.Get());
    EXPECT_LT(glm::distance(Player().GetObject().Position(), InitializeLevel::instance->instPoint->Position()), 1);

    Object& trailer = Scene::Root().AddChild("Trailer");
    trailer.SetActive(false);
    trailer.Add<TruckTrailer>();
    int shown = 0;
    for (int i = 0; i < 200; ++i) {
        // Put off centre before each activation, so that a position of zero afterwards can only be
        // the trailer's own doing. The object is then switched off again whatever the draw was,
        // which makes the next round a fresh activation.
        trailer.SetLocalPosition({1, 0, 0});
        trailer.SetActive(true);
        if (trailer.ActiveSelf()) shown += trailer.LocalPosition() == Vec3() ? 1 : 0;
        trailer.SetActive(false);
    }
    // 200 draws at six in ten give 120 on average with a spread of about 7, so the bounds leave
    // nearly three spreads on either side.
    EXPECT_THAT(shown, testing::AllOf(testing::Gt(100), testing::Lt(140))) << "six times in ten";
}

TEST_F(OlderRaceCode, AShakeEndsWhereItBegan) {
    StartRace();
    auto& shake = Scene::Root().AddChild("Camera").Add<CameraShake>();
    shake.playerManager = Player();
    Wait(3);
    shake.TriggerShake();
    Wait(0.1f);
    // Checked in the middle of the shake, since a shake that never moved the camera would also
    // pass the check for its end.
    EXPECT_NE(shake.GetObject().LocalPosition(), Vec3());
    Wait(0.3f);
    EXPECT_EQ(shake.GetObject().LocalPosition(), Vec3());
}

TEST_F(OlderRaceCode, TheOlderFinishScreenRevealsAWinStepByStep) {
    StartRace();
    Object& root = Scene::Root().AddChild("Older finish");
    root.SetActive(false);
    auto& screen = root.Add<GamescoreFinish>();
    screen.panel = root.AddChild("Panel");
    screen.background = screen.panel->Add<Image>();
    // The screen writes into all of these, so each needs a label of its own before the screen is
    // switched on.
    for (Ref<Label>* label :
         {&screen.title, &screen.firstPlayerName, &screen.secondPlayerName, &screen.dollarsByScoreText,
          &screen.dollarsText, &screen.experienceText, &screen.ratingText, &screen.scoreTexts[TypeOfScore::result]}) {
        *label = screen.panel->AddChild("Label").Add<Label>();
    }
    for (Ref<Image>& medal : screen.medals) medal = screen.panel->AddChild("Medal").Add<Image>();
    // Black marks a medal that was not earned: the checks below look for a change from this
    // colour.
    screen.medalColors.fill(kBlack);
    root.SetActive(true);
    EXPECT_FALSE(screen.panel->ActiveSelf());

    GlobalEventsManager::endPlayerLoadData.Invoke();
    const int before = DataBase::statsData.rating.Value();
    std::optional<int> ratingWhenTold;
    // Notes the saved rating at the moment of the event, which is the only way to see whether
    // telling comes before saving.
    GamescoreFinish::setRatingChangeEvent.AddListener(
        &screen, [&](int) { ratingWhenTold = DataBase::statsData.rating.Value(); });
    RatingSystem::instance->EndMatch(MatchResult::win);
    // The match is already decided by the win, so the second result must change nothing: the
    // rating rises by 5 once.
    RatingSystem::instance->EndMatch(MatchResult::lose);
    EXPECT_EQ(screen.ratingText->Text(), "5");
    EXPECT_EQ(ratingWhenTold, before) << "the change is told before it is saved";
    EXPECT_EQ(DataBase::statsData.rating.Value(), before + 5);

    RaceScore score;
    // A total of exactly the lowest threshold, to test the edge: the first medal is earned and the
    // second is not.
    score[TypeOfScore::result] = Truncate(GameManager::currentLocationData->GetEnemyCardItem().RegulaResult.result);
    std::optional<bool> topBarShown;
    UpperPanelController::activateEvent.AddListener(&screen, [&](bool show) { topBarShown = show; });
    screen.FinishGames(score, MatchResult::win);
    EXPECT_EQ(topBarShown, true) << "the top bar comes back with the rewards";
    Wait(2);
    EXPECT_EQ(screen.title->ShownText(), "Win");
    EXPECT_NE(screen.medals[0]->color, kBlack);
    EXPECT_EQ(screen.medals[1]->color, kBlack) << "a total equal to the threshold earns the medal";
    // The rewards come in stages. After two seconds the title and medal are there but the rival's
    // name is still empty, and it is filled in by the sixth second.
    EXPECT_EQ(screen.secondPlayerName->Text(), "");
    Wait(4);
    EXPECT_EQ(screen.secondPlayerName->Text(), "Milo");
    EXPECT_EQ(screen.scoreTexts[TypeOfScore::result]->Text(), std::to_string(score[TypeOfScore::result]));
}

TEST(Bezier, AShortListOfControlPointsIsFilledUpWithItsLast) {
    // Two points become the four of a cubic: 0, 8, 8, 8. With two steps the middle one is at t =
    // 0.5, where the first point weighs 1/8 and the other three 7/8 together, giving x = 7.
    const auto points = Bezier::CalculatePiecewiseCubicBezierPoints({{0, 0, 0}, {8, 0, 0}}, 2);
    EXPECT_THAT(points, testing::ElementsAre(Vec3(0), Vec3(7, 0, 0), Vec3(8, 0, 0)));
}

}  // namespace
}  // namespace oncoming
