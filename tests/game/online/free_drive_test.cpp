/*
 * Plays free drive against real room servers, with this game as Ann, further games as the other
 * players and a bare room client that only watches. The scripts do the tapping, while the tests
 * look into this game's scene and network client. What one player does reaches the others with a
 * delay, so the tests wait for a condition with a time limit before they compare. A last test
 * counts drift points without a game or a server.
 */
#include "game/core/settings/game_settings.h"
#include "game/online/chat/net_chat_controller.h"
#include "game/online/legacy/enter_exit_network.h"
#include "game/online/legacy/free_drive_lobby_manager.h"
#include "game/online/legacy/net_friend_list.h"
#include "game/online/online_test.h"
#include "game/race/drift/in_game_score_canvas.h"
#include "support/room_peer.h"
#include "vehicle/on_foot/enter_exit.h"

namespace oncoming {
namespace {

// Ends only when the city scene is up, so whatever is added to it already runs in the room.
const std::string kToTheCity = R"(
    tap "Race"
    tap "mode.free_drive"
    until-scene FreeDriveTest 240
    wait 1
)";

// The text goes between quotes in the script as it is, so it must not contain a quote itself.
std::string Say(const std::string& text) {
    return fmt::format("tap \"Chat\" 240\nwait 0.4\ntap \"Message\"\ntype \"{}\"\ntap \"Send\"\n", text);
}

/// On a server whose rooms are spread over three loops, so that a player who enters one is mostly sent on to another
/// port.
class FreeDrive : public OnlineTest {
protected:
    FreeDrive() : OnlineTest({"--room-loops", "3"}) {}
};

TEST_F(FreeDrive, EightShareTheCityAndANinthGetsANewRoom) {
    ASSERT_TRUE(Play(kToTheCity + Say("<b>hi</b>") + "until-text \"<b>hi</b>\""));
    // A deque leaves the games where they are while more are added at the end, and it keeps them
    // all running until the test ends.
    std::deque<RemoteGame> others;
    for (int i = 2; i <= 8; ++i)
        others.emplace_back(fmt::format("P{}", i)).Play(kToTheCity + Say(fmt::format("I am {}", i)) + "wait 600");
    // Each greeting has to appear here, which shows that all seven others are in the same room and
    // not merely in some room.
    for (int i = 2; i <= 8; ++i) ASSERT_TRUE(Play(fmt::format("until-text \"I am {}\" 300", i)));
    EXPECT_EQ(Scene::FindAll<PlayerManager>().size(), 8u);

    RemoteGame ninth("P9");
    ninth.Play(kToTheCity + "wait 600");
    // The watcher stays in the lobby and reads the room lists. A second room in them is the sign
    // that the ninth player did not fit in the first.
    RoomPeer watcher(server.Address());
    watcher.JoinLobby();
    ASSERT_TRUE(WaitUntil([&] { return watcher.Await<RoomMessage::RoomList>().rooms.size() == 2; }, kPatience));

    // The game is killed without leaving properly. Its car must still go, which takes the count
    // from eight to seven.
    others.front().Kill();
    EXPECT_TRUE(WaitUntil([] { return Scene::FindAll<PlayerManager>().size() == 7; }));
    server.Stop();
    EXPECT_TRUE(ReturnsToMenu());
}

TEST_F(FreeDrive, TheChatKeepsItsNewestLinesTrimmedAndRefusesWhatIsTooLong) {
    ASSERT_TRUE(Play(kToTheCity));
    NetChatController& chat = *Scene::Find<NetChatController>();
    // A small limit, so that a dozen messages are enough to push the oldest line out.
    chat.maxMessageOnDisplay = 10;
    const auto say = [&](const std::string& text) {
        chat.inputField->SetText(text);
        chat.SendMessageNet();
    };
    // Reads the lines from the scene, the oldest first, as the player sees them.
    const auto lines = [&] {
        std::vector<std::string> texts;
        for (const Object* line : chat.messageParent->Children())
            texts.push_back(line->Require<ChatLineController>().text->Text());
        return texts;
    };

    const std::string fifty(50, 'x');
    // One character over the limit of 50: it is not sent, and the field keeps it. The message of
    // exactly 50 further down must pass.
    say(fifty + "y");
    EXPECT_EQ(chat.inputField->Text(), fifty + "y") << "kept for shortening";
    EXPECT_EQ(chat.symbolNumberText->Text(), "51/50");
    for (int i = 1; i <= 10; ++i) say(fmt::format("line {}", i));
    say("  hi  ");
    say(fifty);
    // The lines arrive through the server, so the test waits for the last one sent. Having it at
    // the end means that the earlier ones are there too.
    ASSERT_TRUE(WaitUntil([&] { return !lines().empty() && lines().back() == fifty; }));
    Wait(0.1f);
    // Twelve messages were accepted. The first has dropped out, the refused one is missing, and
    // the spaces round hi are gone.
    std::vector<std::string> expected{"line 2", "line 3", "line 4", "line 5",  "line 6",
                                      "line 7", "line 8", "line 9", "line 10", "hi"};
    expected.push_back(fifty);
    EXPECT_EQ(lines(), expected);
    chat.ActivateChat(false);
    Wait(0.5f);
    EXPECT_EQ(chat.scrollView->GetObject().Require<Widget>().Size().y,
              chat.messageParent->Children().back()->Require<Widget>().Size().y)
        << "closed, it shows the newest line and no strip of the one before";
    // The colour goes with the sender: every line here is Ann's, so they must all match the first.
    const Color ann = chat.messageParent->Children().front()->Require<ChatLineController>().nickNameText->color;
    for (const Object* line : chat.messageParent->Children()) {
        EXPECT_EQ(line->Require<ChatLineController>().nickNameText->Text(), "Ann:");
        EXPECT_EQ(line->Require<ChatLineController>().nickNameText->color, ann);
    }
}

TEST_F(FreeDrive, ARegionChosenByHandIsReachedAndLeftForGood) {
    // The automatic search has to be off, or the region set in the next line would not be the one
    // that decides.
    GameSettings::instance->SetAutoFindRegion(false);
    GameSettings::instance->SetCurrentRegion(1);
    ASSERT_TRUE(Play(kToTheCity));
    EXPECT_EQ(Network::Client().Region(), GameManager::instance->regions[1]);
    EXPECT_THAT(Network::Client().Room()->name, testing::StartsWith("RoomForMap0_Server_1_"));
    Network::Disconnect();
    EXPECT_TRUE(ReturnsToMenu());
}

TEST_F(FreeDrive, APlayerWhoIsConnectedAlreadyDrivesUnderTheirOwnName) {
    // The connection is opened under another name before the scene loads. Entering the city must
    // put the player's own name in its place.
    Network::Client().SetNickname("Someone");
    Network::Client().Connect();
    ASSERT_TRUE(WaitUntil(Network::IsConnected));
    ASSERT_TRUE(Play("load LocationSwitcherTest\nwait 1"));
    EXPECT_EQ(Network::Client().LocalPlayer().nickname, "Ann");
}

TEST_F(FreeDrive, ADriftScoresAndItsEndSetsTheRecord) {
    ASSERT_TRUE(Play(kToTheCity));
    const Ref<CarController> car = CarController::activePlayerVehicle;
    // Equal parts forward and to the right make the car slide at 45 degrees to its nose, which
    // counts as a drift without any steering.
    car->Body().velocity = (car->GetObject().Forward() + car->GetObject().Right()) * 14.0f;
    ASSERT_TRUE(WaitUntil([] { return InGameScoreCanvas::scoreOfMainPlayer.Value() > 0; }, 2));
    // The record is still 0 while the drift goes on. It is written when the drift ends, and the
    // running score goes back to 0.
    EXPECT_EQ(DataBase::statsData.maxDriftScore.Value(), 0);
    EXPECT_TRUE(WaitUntil([] { return DataBase::statsData.maxDriftScore.Value() > 0; }, 5));
    EXPECT_EQ(InGameScoreCanvas::scoreOfMainPlayer.Value(), 0);
}

TEST_F(FreeDrive, ALateJoinerSeesWhoSitsInWhichCar) {
    RemoteGame bob("Bob");
    bob.Play("load FreeDriveEnterExitLobby\nuntil-text \"Get in\" 120\ntap \"Get in\" 120\nwait 600");
    RoomPeer watcher(server.Address());
    watcher.JoinLobby();
    ASSERT_TRUE(WaitUntil([&] { return !watcher.Await<RoomMessage::RoomList>().rooms.empty(); }, kPatience));
    // The watcher joins Bob's room and reads its calls until the named one goes by. Only then does
    // Ann load the scene, so she has to learn of Bob's seat from the state of the room and not
    // from the call.
    watcher.JoinRandomRoom();
    while (watcher.Await<RoomMessage::Call>().name != "RecieiveTurnOff") Wait(0.01f);

    ASSERT_TRUE(Play("load FreeDriveEnterExitLobby\nuntil-scene FreeDriveEnterExit 120"));
    const auto named = [] {
        return std::ranges::any_of(Scene::FindAll<Kirv_NetVehicle>(),
                                   [](auto* car) { return car->driverName->Text() == "Bob"; });
    };
    const auto taken = [] {
        return std::ranges::count_if(Scene::FindAll<Kirv_EnterExitVehicle>(),
                                     [](auto* car) { return bool(car->driver); });
    };
    // All three must hold together: one seat is taken, Bob's name is on a car, and Ann has her own
    // figure.
    ASSERT_TRUE(WaitUntil([&] { return taken() == 1 && named() && Kirv_EnterExitManager::Instance().activePlayer; }));
    EXPECT_EQ(Scene::FindAll<Kirv_EnterExitPlayer>().size(), 1u) << "only Ann is on foot";
    // A player who drops out must not keep the seat, so the count of drivers goes back to 0.
    bob.Kill();
    EXPECT_TRUE(WaitUntil([&] { return taken() == 0; }));
}

TEST_F(FreeDrive, AFriendJoinsALockedRoomThroughTheOlderLobby) {
    RemoteGame bob("Bob");
    // Bob opens the locked room and then waits for a line from Ann before he adds her as a friend.
    // His script can finish only if she gets in and writes.
    bob.Play(R"(
        load OlderLobby
        until-text "Entered to lobby"
        tap "For friends only"
        tap "RoomPassword"
        type "77"
        tap "Start"
        until-scene FreeDrive 120
        until-text "Ann :" 200
        tap "Players" 120
        tap "AddFriend"
        until-text "Friend Added!"
    )");
    ASSERT_TRUE(Play(R"(
        load OlderLobby
        until-text "Entered to lobby"
        tap "FriendsLogin"
        type "Bob"
        tap "AddLogin"
        until-text "In a room" 120
        tap "Join"
        wait 0.5
    )"));
    // The first attempt to join gave no password, so Ann must still be outside, and the password
    // must not be readable on her screen.
    EXPECT_FALSE(Network::InRoom());
    EXPECT_FALSE(Shows("77"));
    EXPECT_EQ(NetFriendList::Instance->AddFriend("a|b"), NetFriendList::AddResult::Refused);
    // With Bob, 49 fit.
    for (int i = 2; i <= 50; ++i) {
        // Bob is the first of the 49, so F2 to F49 are added and F50 meets the limit.
        EXPECT_EQ(NetFriendList::Instance->AddFriend(fmt::format("F{}", i)),
                  i < 50 ? NetFriendList::AddResult::Added : NetFriendList::AddResult::LimitReached);
    }
    // Takes the extra names off again, so that only Bob is left in the saved list checked at the
    // end.
    for (int i = 2; i < 50; ++i) NetFriendList::Instance->RemoveFriend(fmt::format("F{}", i));
    EXPECT_FALSE(RoomLock::Of("1_Track").Opens(""));

    ASSERT_TRUE(Play("tap \"FriendsPassword\"\ntype \"77\"\ntap \"Join\"\nuntil-scene FreeDrive 120"));
    ASSERT_TRUE(Play("tap \"Message\" 120\ntype \"hello\"\nkey Return down"));
    // A line whose sender has left shows the name that it carries, as long as the profile allows.
    FreeDriveLobbyManager::Instance->RPCChat(std::string(200, 'N'), "hi", RoomPlayer{});
    // Ten letters are found and eleven are not, so the name of 200 was cut to exactly ten.
    EXPECT_TRUE(Shows(std::string(10, 'N') + " :"));
    EXPECT_FALSE(Shows(std::string(11, 'N')));
    EXPECT_TRUE(Finishes(bob));
    EXPECT_EQ(Preferences().Load<std::string>("Ann.oncoming.friends"), "Bob");
}

TEST_F(FreeDrive, TheOlderLobbyGivesUpOnAServerThatDoesNotAnswer) {
    // Stopped before the lobby loads, so the lobby has to give up by itself and go to the
    // launcher, leaving no instance and no connection behind.
    server.Stop();
    ASSERT_TRUE(Play("load OlderLobby\nuntil-scene NetTest_Launcher 60"));
    EXPECT_FALSE(FreeDriveLobbyManager::Instance);
    EXPECT_FALSE(Network::IsConnected());
}

// Built on the plain game fixture, so no server is started here, unlike in the tests above.
class OnOwnServers : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(OnOwnServers, TheScriptPlaysThrough) { EXPECT_TRUE(Play(PlayScript(fmt::format("{}.play", GetParam())))); }

// The last argument names each test after its script. Test names may hold only letters, digits and
// underscores, and a new script's name has to keep to that.
INSTANTIATE_TEST_SUITE_P(FreeDrive, OnOwnServers, testing::Values("free_drive", "enter_exit", "older_lobby"),
                         [](const auto& info) { return info.param; });

TEST(Drift, EachSecondIsWorthMoreAndTheScoreComesAfterAGrace) {
    DriftCounter counter;
    for (int step = 0; step < 100; ++step) counter.Step(true);
    // A hundred steps give 150 points and not 100, because the later ones are worth more than the
    // first.
    EXPECT_EQ(counter.Score(), 150);
    // During the grace each step returns 0, as the drift may still be taken up again. The step
    // after it pays out 170, which is 20 more than when the sliding stopped, and clears the
    // counter.
    for (int step = 0; step < DriftCounter::kGraceSteps; ++step) EXPECT_EQ(counter.Step(false), 0);
    EXPECT_EQ(counter.Step(false), 170);
    EXPECT_EQ(counter.Score(), 0);
}

}  // namespace
}  // namespace oncoming
