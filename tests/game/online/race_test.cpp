/*
 * Runs whole online races between this game and an opponent, which is a second game in its own
 * process or a bare network peer, through a real server. This game is driven by scripts mixed with
 * direct looks at its state. The other game gets its script beforehand and follows it alone, so
 * the two meet at texts and scenes on the screen. A player's rating starts at 1000, and a result
 * between equals moves it by 5. The last two tests check room choice and rating arithmetic without
 * a game.
 */
#include "content/data/game_data.h"
#include "engine/base/files.h"
#include "game/core/global_events_manager.h"
#include "game/core/settings/game_settings.h"
#include "game/core/startup/loading_screen_controller.h"
#include "game/garage/car/vehicle_garage_blank.h"
#include "game/online/lobby/lobby_manager.h"
#include "game/online/lossy_relay.h"
#include "game/online/online_test.h"
#include "game/race/legacy/sync_traffic.h"
#include "game/race/rating/rating_system.h"
#include "game/race/scoring/gamescore.h"
#include "game/race/setup/initialize_level.h"
#include "game/race/traffic/traffic_net_worck.h"
#include "game/race/traffic/traffic_vehicle_ai_controller.h"
#include "support/room_peer.h"

namespace oncoming {
namespace {

// Ends once a location is tapped, with the search for an opponent under way. Callers append what
// should happen next, most often kUntilRace.
std::string Search(const char* mode = "mode.online") {
    return fmt::format(R"(
        tap "Race"
        tap "{}"
        until-text "Choose a road"
        tap "OnlineLocation0"
    )",
                       mode);
}

const std::string kUntilRace = "until-scene LocationPerformanceTest 120\n";

// Reads the other game's save file from disk, so it is asked after that game has ended. Without a
// stored rating it gives 0, which no test here expects.
int StoredRating(const RemoteGame& game) { return SaveFile(game.Folder() / "save.db").Load("playerRating", 0); }

int OwnRating() { return DataBase::statsData.rating.Value(); }

/// The largest distance by which a car has been, in one frame, somewhere else than its speed would take it.
class JumpMeter : public Component {
public:
    float worst = 0;

private:
    // Compares the position with the last one carried on at the current velocity. At 20 m/s and a
    // frame of 0.02 s the car should be 0.4 m further on; if it is 1.4 m further along the same
    // line, the jump is 1 m.
    void LateUpdate() override {
        const Vec3 position = GetObject().Position();
        const Vec3 velocity = GetObject().Require<RigidBody>().velocity;
        // A car that has crashed is put back on the road at a standstill, and that jump is its owner's too.
        if (last_ && glm::length(velocity) > 5) {
            worst = std::max(worst, glm::distance(position, *last_ + velocity * Time::DeltaTime()));
        }
        // Updated in skipped frames too, so the next measurement spans one frame and not the whole
        // time at a standstill.
        last_ = position;
    }

    std::optional<Vec3> last_;
};

class OnlineRace : public OnlineTest {
protected:
    // The flag is static and can be read with no race loaded, so the instance is checked as well.
    [[nodiscard]] bool RaceStarts() {
        return WaitUntil([] { return InitializeLevel::instance && InitializeLevel::Vehicles_CanMove; }, kPatience);
    }
};

TEST_F(OnlineRace, TwoPlayersRaceOverABadLineAndMeetAgain) {
    constexpr VehicleName kCar = PlayerMainData::kStarterCar;
    VehicleData look = GameData::Get().vehicles.Data.at(kCar);
    look.currentColor = Color::Hex(0xFF0033);
    look.Fit(ModelDetail::Hood, 1);
    look.stickerSlots.at(0).stickers.push_back({.color = kWhite, .scale = Vec3(1), .isSticker = true});
    // The look is written into Bob's save file alone. Whatever of it appears on his car here must
    // have come over the network.
    RemoteGame bob("Bob", [&](SaveFile& saves) { saves.Save("DataPool" + NameOf(kCar), look); });
    bob.Play(Search() + kUntilRace + R"(
        drive 300
        until-text "Win" 1
        until-text "Accept" 200
        tap "Accept"
        until-text "GO" 120
        kill
    )");
    const LossyRelay relay(server.Address());
    // Set after Bob's process has started and for this client alone, so the bad line lies between
    // this game and the server while Bob talks to the server directly.
    Network::Client().server = relay.Address();
    ASSERT_TRUE(Play(Search() + kUntilRace));
    ASSERT_TRUE(RaceStarts());

    // Under the sanitizers the games stall, which is no fault of the line.
    constexpr bool kKeepsPace = !__has_feature(address_sanitizer);
    if (kKeepsPace) {
        const Vec3 grid = OtherCar()->GetObject().Position();
        EXPECT_LT(OtherCar()->carController->Speed(), 10) << "Bob has not started early";
        EXPECT_TRUE(WaitUntil([&] { return glm::distance(OtherCar()->GetObject().Position(), grid) > 1; }, 3))
            << "nor late";
    }

    // The name and the sticker texture may arrive after the car itself, hence the wait before
    // colour and kit are compared.
    const auto& copy = OtherCar()->GetObject().Require<VehicleGarageBlank>();
    EXPECT_TRUE(WaitUntil([&] { return Shows("Bob") && copy.BodykitMaterial->MainTexture(); })) << "name and stickers";
    EXPECT_EQ(copy.currentColor, look.currentColor);
    EXPECT_EQ(copy.createdDetail.at(ModelDetail::Hood).kitIndex, 1);
    // Each game keeps this file in its own folder, so equal contents mean that both got the same
    // data.
    EXPECT_TRUE(ReadFile(folder.Path() / "SidData.json") == ReadFile(bob.Folder() / "SidData.json"))
        << "the same traffic";

    // Ann gives Bob a start that she cannot make up.
    const Ref<JumpMeter> meter = OtherCar()->GetObject().Add<JumpMeter>();
    ASSERT_TRUE(Play("key Down down\nwait 15\nkey Down up\ndrive 300\nuntil-text \"Lose\" 1"));
    fmt::print("The other car's worst jump: {:.2f} m\n", meter->worst);
    if (kKeepsPace) EXPECT_LT(meter->worst, 5);
    // Both began at 1000, so the loss takes 5 here and the win brings Bob to 1005 below.
    EXPECT_EQ(OwnRating(), 995);

    ASSERT_TRUE(Play("wait 1\ntap \"Rematch\""));
    // The meter sits on the other car of the first race and goes with it. Without this wait
    // RaceStarts could be satisfied by the old race, which still has its instance and its flag
    // set.
    ASSERT_TRUE(WaitUntil([&] { return !meter; }, kPatience));
    ASSERT_TRUE(RaceStarts());
    // More than two would mean that a car of the first race had survived the rematch.
    EXPECT_EQ(Scene::FindAll<PlayerManager>().size(), 2u);
    EXPECT_TRUE(Finishes(bob));
    EXPECT_EQ(StoredRating(bob), 1005);
}

TEST_F(OnlineRace, TheRaceLoadsUnderAFullCover) {
    RemoteGame bob("Bob");
    bob.Play(Search() + kUntilRace + "wait 10");
    ASSERT_TRUE(Play(Search()));
    // Fetched before the load begins, so that its first frame is measured too.
    const Ref<CanvasGroup> cover = Scene::Find<LoadingScreenController>()->canvasGroup;
    bool loading = false;
    float least = 1;
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Stays true once a load has been seen. Frames before it are not measured, and the
            // wait cannot end before a load has begun. An inactive cover counts as 0, whatever its
            // alpha says.
            loading = loading || Scene::IsLoading();
            if (loading) least = std::min(least, cover->GetObject().ActiveSelf() ? cover->alpha : 0.0f);
            return loading && !Scene::IsLoading() && OtherCar();
        },
        kPatience));
    EXPECT_EQ(least, 1.0f) << "from the first frame of the load until both cars stand";
    EXPECT_TRUE(Finishes(bob));
}

TEST_F(OnlineRace, ASurvivalCrashGivesOneWinAndOneLoss) {
    // Bob's log too, which tells each win that a crash of Ann's gave him.
    testing::internal::CaptureStderr();
    RemoteGame bob("Bob");
    bob.Play(Search("mode.survival") + kUntilRace +
             "until-text \"Win\" 120\ntap \"Continue\"\nuntil-scene NetTest_Launcher 120");
    ASSERT_TRUE(Play(Search("mode.survival") + kUntilRace));
    ASSERT_TRUE(RaceStarts());
    Object& traffic = Scene::Find<TrafficNetWorck>()->GetObject();
    traffic.Add<SyncTraffic>();
    // Calls the static function of that name; the component added above shares the name but is a
    // type of its own.
    TrafficNetWorck::SyncTraffic();
    const RoomClient::TrafficStatistics before = Network::Client().Traffic();
    int crashes = 0;
    GlobalEventsManager::player_Crashed.AddListener(&*OwnCar(), [&](TrafficVehicleAIController&) { ++crashes; });
    int results = 0;
    Gamescore::raceFinished.AddListener(&*OwnCar(), [&](MatchResult result) {
        ++results;
        EXPECT_EQ(result, MatchResult::lose);
    });

    ASSERT_TRUE(Play("key Up down"));
    ASSERT_TRUE(WaitUntil([] { return Scene::Find<TrafficVehicleAIController>() != nullptr; }, kPatience));
    const Object& victim = Scene::Find<TrafficVehicleAIController>()->GetObject();
    // Puts the car 12 units in front of a traffic car, facing it, and the next line sends it there
    // at 40 units a second. If the other stood still they would meet after 0.3 s, well within the
    // 5 s allowed for "Lose".
    OwnCar()->GetObject().SetPose(victim.Position() + victim.Forward() * 12.0f, LookRotation(-victim.Forward()));
    OwnCar()->carController->Body().velocity = victim.Forward() * -40.0f;
    ASSERT_TRUE(Play("until-text \"Lose\" 5"));
    // A second crash after the loss gives Bob no second win.
    const Ref<TrafficVehicleAIController> second = Scene::Find<TrafficVehicleAIController>();
    // Raised by hand, so it reaches the crash counter above as well. That is why two crashes are
    // expected if a traffic car was found and one if not.
    if (second) GlobalEventsManager::player_Crashed.Invoke(*second);
    const RoomClient::TrafficStatistics& counted = Network::Client().Traffic();
    EXPECT_GT(counted.bytesReceived, before.bytesReceived) << "the statistics count the other car";

    EXPECT_TRUE(Finishes(bob));
    // Taken after Bob's game has ended, so his part of the log is complete.
    const std::string log = testing::internal::GetCapturedStderr();
    int wins = 0;
    // Moving on by one character keeps the search from finding the same place again.
    for (std::size_t at = 0; (at = log.find("the race is won", at)) != std::string::npos; ++at) ++wins;
    EXPECT_GE(crashes, second ? 2 : 1);
    EXPECT_EQ(results, 1) << "one loss";
    EXPECT_EQ(wins, 1) << "one \"ResiveWin\", and one win";
    EXPECT_EQ(StoredRating(bob), 1005);
    ASSERT_TRUE(Play("tap \"Continue\""));
    EXPECT_TRUE(ReturnsToMenu());
    EXPECT_EQ(OwnRating(), 995);
}

TEST_F(OnlineRace, OnlyTheOwnerOfACarCanSayThatItCrashedAndOnlyInASurvivalRace) {
    RemoteGame bob("Bob");
    // Bob has to stay in the race during the checks below. The "quit" that Finishes adds is read
    // after these 15 seconds.
    bob.Play(Search() + kUntilRace + "until-text \"GO\" 120\nwait 15");
    ASSERT_TRUE(Play(Search() + kUntilRace));
    ASSERT_TRUE(RaceStarts());
    const NetworkView& bobsCar = *OtherCar()->netView;
    // Puts the call into this client's own inbox with a sender of the test's choosing, then gives
    // the game time to handle it. The result tells whether the call ended the race.
    const auto crashFrom = [&](int actor) {
        Network::Client().SendToSelf(RoomMessage::Call{.view = bobsCar.Id(), .name = "ResiveWin", .sender = actor});
        Wait(0.2f);
        return Gamescore::instance->IsFinished();
    };
    const int bobsActor = bobsCar.Owner()->actorNumber;
    EXPECT_FALSE(crashFrom(bobsActor)) << "an ordinary race goes on";
    // The mode changes between the cases so that each refusal has one cause: first the mode is
    // wrong, then the sender. The accepted call comes last, because a finished race could no
    // longer show a refusal.
    GameManager::GameRaceMode = RaceMode::survival;
    EXPECT_FALSE(crashFrom(Network::LocalPlayer().actorNumber)) << "Ann cannot speak for Bob";
    EXPECT_TRUE(crashFrom(bobsActor));
    EXPECT_TRUE(Shows("Win"));
    // The mode is static, so it is put back for what runs later.
    GameManager::GameRaceMode = RaceMode::standart;
    EXPECT_TRUE(Finishes(bob));
}

TEST_F(OnlineRace, ALateIdentityRenamesNobodyAndTheOlderAssemblyMessageDressesOnlyTheOtherCar) {
    RemoteGame bob("Bob");
    bob.Play(Search() + kUntilRace + "until-text \"GO\" 120\nwait 3");
    ASSERT_TRUE(Play(Search() + kUntilRace));
    ASSERT_TRUE(RaceStarts());

    const PlayerInfo& opponent = GameManager::instance->secondPlayer;
    ASSERT_EQ(opponent.playerName, "Bob");
    static int announced = 0;
    const Subscription counting = GlobalEventsManager::endPlayerLoadData.AddListener([] { ++announced; });
    constexpr RemoteCall<std::string, std::uint8_t, std::string> kIdentity{"ResiveSeconPlayerName"};
    // A second identity after the race has begun. The first one must stand: name and id stay
    // Bob's, and the event that says player data is loaded is not raised again.
    InitializeLevel::instance->GetObject().Require<NetworkView>().Send(kIdentity, Target::All, std::string("Mallory"),
                                                                       std::uint8_t{3}, std::string("someone"));
    Wait(0.5f);
    EXPECT_EQ(opponent.playerName, "Bob");
    EXPECT_NE(opponent.userId, "someone");
    EXPECT_EQ(announced, 0) << "a second rated match";

    const VehicleAssemblyDataItem kit[] = {{ModelDetail::Hood, 1}};
    const Color paint{1, 0, 1};
    InitializeLevel::instance->SendVehicleDataAssembly(kit, paint, kBlack);
    // Handles the message here as if it had come from the other side. The paint is one that
    // neither car should have had, so finding it on the other car and not on the own one shows
    // whom the message dressed.
    InitializeLevel::instance->ResiveVehicleDataAssembly(Extensions::AssemlyDataToByteArray(kit, paint, kBlack));
    const auto& copy = OtherCar()->GetObject().Require<VehicleGarageBlank>();
    ASSERT_TRUE(WaitUntil([&] { return copy.currentColor == paint; }, 5));
    EXPECT_EQ(copy.createdDetail.at(ModelDetail::Hood).kitIndex, 1);
    EXPECT_NE(OwnCar()->GetObject().Require<VehicleGarageBlank>().currentColor, paint);
    EXPECT_TRUE(Finishes(bob));
}

TEST_F(OnlineRace, ARematchCanBeDeclinedAndARequestWithdrawn) {
    RemoteGame bob("Bob");
    // Bob turns down Ann's request, makes one of his own and takes it back 2 seconds later. The
    // long wait at the end keeps him connected while Ann's side is checked.
    bob.Play(Search("mode.survival") + kUntilRace + R"(
        until-text "Accept" 120
        wait 0.5
        tap "Decline"
        wait 0.5
        tap "Rematch"
        wait 2
        tap "Withdraw"
        wait 200
    )");
    ASSERT_TRUE(Play(Search("mode.survival") + kUntilRace));
    ASSERT_TRUE(RaceStarts());
    // Ends the race without a crash: a loss here, and a message that lets Bob's game show its win.
    Gamescore::instance->Finish(0, MatchResult::lose);
    OwnCar()->SendSecondPlayerWin();

    // "Withdraw" shows that Ann's request is out, and "Accept" that Bob's has come in. By then his
    // refusal must have removed hers, and the last wait sees his request disappear as well.
    ASSERT_TRUE(Play("wait 1\ntap \"Rematch\"\nuntil-text \"Withdraw\" 1\nuntil-text \"Accept\" 20"));
    EXPECT_FALSE(Shows("Withdraw"));
    EXPECT_TRUE(WaitUntil([] { return !Shows("Accept"); }));
}

TEST_F(OnlineRace, AnOpponentWhoDiesBeforeTheStartCostsNothingAndIsSaidToHaveLeft) {
    RemoteGame bob("Bob");
    bob.Play(Search() + "wait 200");
    ASSERT_TRUE(Play(Search() + kUntilRace));
    testing::internal::CaptureStderr();
    // Bob is killed as soon as the race scene is reached here, without waiting for RaceStarts,
    // since the loss of an opponent has to come before the start.
    bob.Kill();
    EXPECT_TRUE(WaitUntil([] { return Shows("Your opponent has left the race. Back to the menu…"); }, 10));
    const testing::AssertionResult returns = ReturnsToMenu();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("has left before the start"));
    EXPECT_TRUE(returns);
    EXPECT_EQ(OwnRating(), 1000);
}

/// It shows itself and then only keeps its connection alive.
TEST_F(OnlineRace, AnOpponentWhoNeverComesToTheStartSendsThePlayerBackWithANotice) {
    // Set before the race scene loads, and well below the 10 seconds in which the notice is
    // awaited.
    InitializeLevel::longestOpponentWait = 3;
    ASSERT_TRUE(Play(Search()));
    ASSERT_TRUE(WaitUntil(Network::InRoom));
    // The peer has no scene from which to learn the view, so the id for its call is read from this
    // game.
    const ViewId lobby = Scene::Find<LobbyManager>()->GetObject().Require<NetworkView>().Id();
    RoomPeer mallory(server.Address());
    mallory.JoinRoom(Network::Client().Room()->name);
    mallory.Await<RoomMessage::RoomEntered>();
    // This one call is enough to make the game take the peer for an opponent and load the race.
    // The peer then sends nothing that would bring it to the start.
    mallory.Send(RoomMessage::Call{lobby, "ResivePlayerData", {std::uint8_t{3}}});
    ASSERT_TRUE(WaitUntil([] { return InitializeLevel::instance != nullptr; }, kPatience));
    EXPECT_TRUE(WaitUntil([] { return Shows("Your opponent did not get to the start. Back to the menu…"); }, 10));
    EXPECT_TRUE(ReturnsToMenu());
    EXPECT_EQ(OwnRating(), 1000);
}

TEST_F(OnlineRace, ASearchCanBeGivenUpForABot) {
    ASSERT_TRUE(Play(Search() + "wait 0.3\ntap \"Race a bot\"\nwait 0.3\ntap \"online.start\"\n" + kUntilRace));
    ASSERT_TRUE(RaceStarts());
    EXPECT_TRUE(OtherCar()->IsBot());
    // The race against the bot must not keep the room or the connection of the search.
    EXPECT_FALSE(Network::IsConnected());
}

TEST_F(OnlineRace, ARaceOutlivesTheOpponentButNotTheServer) {
    RemoteGame bob("Bob");
    bob.Play(Search() + "wait 200");
    ASSERT_TRUE(Play(Search() + kUntilRace));
    ASSERT_TRUE(RaceStarts());
    bob.Kill();
    // The other car goes away with its owner while the own car can still be driven; the speed
    // check shows that the race was not stopped.
    ASSERT_TRUE(WaitUntil([] { return !OtherCar(); }));
    ASSERT_TRUE(Play("drive 2"));
    EXPECT_GT(OwnCar()->carController->Speed(), 10);

    server.Stop();
    // A server is running again, yet the race it interrupted is not resumed: the game has to end
    // up in the menu, disconnected.
    server.Start();
    EXPECT_TRUE(ReturnsToMenu());
}

TEST_F(OnlineRace, GoingBackGivesUpTheRoomAndALostServerLeadsToTheMenu) {
    ASSERT_TRUE(Play(Search()));
    ASSERT_TRUE(WaitUntil(Network::InRoom));
    EXPECT_THAT(Network::Client().Room()->name, testing::MatchesRegex("RoomForMap0_Server_0_[0-9]+"));
    ASSERT_TRUE(Play("tap \"Back\""));
    // Waits until the room has been left before the watcher asks. An empty list then shows that
    // the abandoned room is no longer offered to others.
    ASSERT_TRUE(WaitUntil([] { return Network::Client().InLobby(); }));
    RoomPeer watcher(server.Address());
    watcher.JoinLobby();
    EXPECT_TRUE(watcher.Await<RoomMessage::RoomList>().rooms.empty());

    ASSERT_TRUE(Play("tap \"OnlineLocation1\""));
    server.Stop();
    EXPECT_TRUE(ReturnsToMenu());
}

TEST_F(OnlineRace, ARegionThatTheServerDoesNotServeIsNamedBackInTheMenu) {
    ServerProcess european({"--regions", "eu"});
    Network::Client().server = european.Address();
    // With the automatic choice off, the game has to ask for region 0. The assertion below makes
    // sure that this is "ru", which the server started above does not serve.
    GameSettings::instance->SetAutoFindRegion(false);
    GameSettings::instance->SetCurrentRegion(0);
    ASSERT_EQ(GameManager::instance->regions[0], "ru");
    ASSERT_TRUE(Play("tap \"Race\"\ntap \"mode.online\"\nuntil-text \"Region not available\" 60"));
    EXPECT_TRUE(Shows("“Russia”"));
    EXPECT_FALSE(Network::IsConnected());
    ASSERT_TRUE(Play("tap \"OK\"\nwait 0.5"));
    EXPECT_FALSE(Shows("Region not available"));
    EXPECT_TRUE(ReturnsToMenu());
}

TEST(Matchmaking, TheNearestPowerOfTheLocationWinsAndOfEqualsTheFirst) {
    // For location 0 and power 1000, "elsewhere" matches the power exactly but lies at location 1.
    // "far" is 900 off, "first" and "second" are both 200 off, and the earlier one wins. Location
    // 2 has no room, which gives a null pointer.
    const RaceRoom rooms[] = {{"elsewhere", 1, 1000}, {"far", 0, 100}, {"first", 0, 1200}, {"second", 0, 800}};
    EXPECT_EQ(NearestInPower(rooms, 0, 1000)->name, "first");
    EXPECT_EQ(NearestInPower(rooms, 2, 1000), nullptr);
}

TEST(Rating, AnUpsetIsWorthMoreAndNoResultIsWorthNothing) {
    // Own rating, other rating, change for a win, change for a loss. The numbers fit an Elo
    // expectation with a factor of 10: at 1000 against 1400 it is 1/11, so a win brings 9.09, here
    // 9, and a loss costs 0.91, here 1. In the last row the loss is close to 0 and still costs 1.
    const int cases[][4] = {{1000, 1000, 5, -5}, {1000, 1400, 9, -1}, {1400, 1000, 1, -9}, {1, 2000, 10, -1}};
    for (const auto& [own, other, win, loss] : cases) {
        EXPECT_EQ(CalculateRatingChange(own, other, 1), win);
        EXPECT_EQ(CalculateRatingChange(own, other, 0), loss);
    }
}

}  // namespace
}  // namespace oncoming
