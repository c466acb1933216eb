/*
 * Plays against a real room server through clients with no game behind them, and checks who may
 * join, what a late joiner gets, how false claims are met and when stream updates leave. Each test
 * of the fixture gets a server of its own and two players already connected to it. The players
 * have separate connections, so nothing orders one's request before another's; a test therefore
 * awaits a reply, or calls Settle, between one player's change and another's look at it. The last
 * test has its server in a process apart, so that it can end it.
 */
#include <gmock/gmock.h>

#include "services/rooms/server/room_server.h"
#include "support/room_peer.h"
#include "support/server_process.h"

namespace oncoming {
namespace {

using namespace RoomMessage;
using testing::ElementsAre;

// A view that no test creates an object for and that lies outside the players' own objects here:
// ann, bob and the offender all call on it.
constexpr ViewId kSceneView = 7;

/// On one loop, and on three, where each room lives on the loop with the fewest players and is entered through a
/// move.
class Rooms : public testing::TestWithParam<int> {
protected:
    // The order of these four matters: the address needs the server's port, and the players
    // connect while they are built. They also end in reverse, so the players go before their
    // server.
    RoomServer server{{.capacity = 32, .loops = GetParam()}};
    ServerAddress address{.port = server.Port()};
    RoomPeer ann{address};
    RoomPeer bob{address};
};

TEST_P(Rooms, ARandomJoinFindsOnlyAnOpenVisibleRoomOfItsRegionWithThoseProperties) {
    ann.Enter("race", {.maxPlayers = 2, .properties = {{"location", 1}}, .listedKeys = {"location"}});
    // Takes whatever message comes next, since a refusal is an answer too; Await<RoomEntered>
    // would skip it and throw only after twenty seconds.
    const auto joins = [](RoomPeer& peer, int location) {
        peer.JoinRandomRoom({{"location", location}});
        return std::holds_alternative<RoomEntered>(peer.AwaitAny());
    };
    // Asks for the right location, so the region alone keeps it out.
    RoomPeer abroad(address, "jp");
    EXPECT_FALSE(joins(abroad, 1));
    EXPECT_FALSE(joins(bob, 0));
    // Each setting is switched off by itself and back on before the next, so either one alone must
    // hide the room from a random join.
    for (const auto set : {&RoomClient::SetRoomOpen, &RoomClient::SetRoomVisible}) {
        (ann.*set)(false);
        // Without this, bob's join could reach the server before ann's change.
        ann.Settle();
        EXPECT_FALSE(joins(bob, 1));
        (ann.*set)(true);
        ann.Settle();
    }
    // Bob takes the second of the room's two places, so the same request from a third player must
    // fail.
    EXPECT_TRUE(joins(bob, 1));
    RoomPeer third(address);
    EXPECT_FALSE(joins(third, 1));
}

TEST_P(Rooms, TheLobbyKeepsGettingListsWithoutPasswordsOrEmptyRooms) {
    ann.Enter("club",
              {.properties = {{"password", "77"}, {"map", 2}, {"unlisted", 1}}, .listedKeys = {"password", "map"}});
    bob.JoinLobby();
    // Three lists for one JoinLobby show that they keep coming unasked. The password is withheld
    // although it is among the listed keys; "unlisted" is missing because it is not.
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(bob.Await<RoomList>().rooms.at(0).properties, ElementsAre(RoomProperty{"map", 2}));
    ann.LeaveRoom();
    ann.Await<RoomLeft>();
    // Also throws away the lists that came before the room emptied, since Settle skips everything
    // up to its own answer.
    bob.Settle();
    EXPECT_TRUE(bob.Await<RoomList>().rooms.empty());
}

TEST_P(Rooms, TwoWhoCreateOneNameAtOnceMeetAndTheSecondInheritsTheRoom) {
    // Both requests are out before either answer is read, so either player may turn out to be the
    // creator; the names first and second are given only after that.
    for (RoomPeer* peer : {&ann, &bob}) peer->JoinOrCreateRoom("same", {});
    const bool annCreated = ann.Await<RoomEntered>().created;
    EXPECT_NE(bob.Await<RoomEntered>().created, annCreated);
    RoomPeer& first = annCreated ? ann : bob;
    RoomPeer& second = annCreated ? bob : ann;
    EXPECT_NEAR(first.ServerTime(), second.ServerTime(), 100);

    first.Disconnect();
    EXPECT_TRUE(std::holds_alternative<RoomLeft>(first.AwaitAny()));
    EXPECT_TRUE(std::holds_alternative<Goodbye>(first.AwaitAny()));
    // The second player learns of the departure from this message, so the master is asked for only
    // after it.
    second.Await<PlayerLeft>();
    EXPECT_EQ(second.MasterActor(), second.LocalPlayer().actorNumber);
}

TEST_P(Rooms, WhatIsSentWhileAnEntryIsAnsweredIsHeardAfterIt) {
    // Four requests go out before any answer is read. They must take effect in turn: into city,
    // out again, into town, and the nickname while the entry to town may still be pending.
    ann.JoinOrCreateRoom("city", {});
    ann.LeaveRoom();
    ann.JoinOrCreateRoom("town", {});
    ann.SetNickname("Annie");
    EXPECT_EQ(ann.Await<RoomEntered>().room.name, "city");
    ann.Await<RoomLeft>();
    EXPECT_EQ(ann.Await<RoomEntered>().room.name, "town");
    bob.JoinLobby();
    EXPECT_THAT(bob.Await<RoomList>().rooms, ElementsAre(testing::Field(&RoomListing::name, "town")));
    bob.Enter("town");
    EXPECT_EQ(bob.Room()->players.front().nickname, "Annie");
}

TEST_P(Rooms, ALateJoinerGetsLivingObjectsAndThenBufferedCallsInOrder) {
    ann.Enter("city");
    ann.Send(Call{kSceneView, "first", {}, true});
    // This object and its buffered call must both be gone for bob: destroying the object takes the
    // call with it.
    ann.Send(CreateObject{ann.OwnView(0), "gone"});
    ann.Send(Call{ann.OwnView(0), "gone too", {}, true});
    ann.Send(DestroyObject{ann.OwnView(0)});
    ann.Send(CreateObject{ann.OwnView(1), "car"});
    ann.Send(Call{ann.OwnView(1), "not buffered"});
    ann.Send(Call{ann.OwnView(1), "second", {Bytes(600'000, 5)}, true});
    ann.Settle();

    bob.Enter("city");
    // Reads each very next message, so a leftover of "gone" or the unbuffered call would fail the
    // test. The car comes before "first" although it was created later: objects go ahead of calls.
    EXPECT_EQ(std::get<CreateObject>(bob.AwaitAny()).path, "car");
    EXPECT_EQ(std::get<Call>(bob.AwaitAny()).name, "first");
    EXPECT_TRUE(std::get<Call>(bob.AwaitAny()).arguments == NetValues{Bytes(600'000, 5)});
    ann.Disconnect();
    // Ann came first and has seat 0, so her OwnView(1) is that seat's first view plus one. Her
    // leaving destroys the car for bob.
    EXPECT_EQ(std::get<DestroyObject>(bob.AwaitAny()).view, FirstViewOfSeat(0) + 1);
}

TEST_P(Rooms, NobodyActsInAnothersNameOrOnAnothersObject) {
    ann.Enter("city");
    bob.Enter("city");
    ann.Send(CreateObject{ann.OwnView(), "car"});
    // Empties ann's queue of bob's entry, so that the next message she reads can only stem from
    // what bob does below.
    ann.Await<PlayerEntered>();
    bob.Await<CreateObject>();

    const int annsNumber = ann.LocalPlayer().actorNumber;
    // The update and the destruction must vanish without a trace. Bob's call is sent last, so its
    // arrival as ann's next message shows that neither was passed on, and it bears bob's number,
    // not the one he claimed.
    bob.Send(StreamUpdate{ann.OwnView(), {1.0f}, annsNumber});
    bob.Send(DestroyObject{ann.OwnView()});
    bob.Send(Call{.view = ann.OwnView(), .name = "hello", .sender = annsNumber});
    EXPECT_EQ(std::get<Call>(ann.AwaitAny()).sender, bob.LocalPlayer().actorNumber);
}

TEST_P(Rooms, AnOffenderIsDroppedAndTheOthersPlayOn) {
    ann.Enter("city");
    bob.Enter("city");
    // Each of these alone must cost the sender its connection: a greeting from inside a room, an
    // object in ann's range of views, a call with 5000 arguments, and a flood of 2000 requests.
    const std::function<void(RoomPeer&)> offences[] = {
        [](RoomPeer& peer) { peer.Send(Hello{}); },
        [&](RoomPeer& peer) { peer.Send(CreateObject{ann.OwnView(), "in another's range"}); },
        [](RoomPeer& peer) { peer.Send(Call{kSceneView, "long list", NetValues(5000)}); },
        [](RoomPeer& peer) {
            for (int i = 0; i < 2000; ++i) peer.FindFriends({});
        },
    };
    for (const auto& offend : offences) {
        // A new player for each offence, as the one before has been dropped. Ann sees each of them
        // leave before the next comes.
        RoomPeer offender(address);
        offender.Enter("city");
        offend(offender);
        offender.Await<Goodbye>();
        ann.Await<PlayerLeft>();
    }
    bob.Send(Call{kSceneView, "still here"});
    EXPECT_EQ(ann.Await<Call>().name, "still here");
}

TEST_P(Rooms, FriendsAreFoundByUserId) {
    RoomPeer pal(address, "", "pal");
    // The room is invisible, yet a search for the friend still names it.
    pal.Enter("1_Track_77", {.visible = false});
    ann.FindFriends({"pal", bob.LocalPlayer().userId, "stranger"});
    using testing::_;
    using testing::FieldsAre;
    // The answers keep the order of the question: one in a room, one connected but in no room, and
    // one that nobody knows.
    EXPECT_THAT(ann.Await<Friends>().friends,
                ElementsAre(FieldsAre("pal", true, "1_Track_77"), FieldsAre(_, true, ""), FieldsAre(_, false, "")));
}

/// A car's update waits for the moment that it was sent for, so that the room's cars reach the server together.
TEST_P(Rooms, AStreamUpdateLeavesAtItsMomentAndOnlyWhileItsSenderStays) {
    using namespace std::chrono_literals;
    ann.Enter("race");
    bob.Enter("race");
    const ViewId car = ann.OwnView();
    ann.Send(CreateObject{car, "car"});
    bob.Await<CreateObject>();
    // Each arrives in its moment, not before it. The two clocks are each the server's as its client reckons it, and
    // on a busy machine they may differ, and a delivery be late, by several milliseconds.
    constexpr auto kLeeway = 15ms;
    // Accepts the update if its moment lies between the one reckoned for 15 ms ago and the one for
    // 15 ms ahead. Too early, and even the later of the two falls short of it; too late, and even
    // the earlier one is past it.
    const auto arrivesIn = [&](std::int64_t moment) -> testing::AssertionResult {
        const std::int64_t latest = bob.StreamMoment(kLeeway);
        const std::int64_t earliest = bob.StreamMoment(-kLeeway);
        if (latest >= moment && earliest <= moment) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "arrived in moment " << bob.StreamMoment(0ms) - moment << " from its own";
    };
    for (const int leadMs : {0, 30, 60, 100}) {
        const std::int64_t moment = ann.StreamMoment(std::chrono::milliseconds(leadMs));
        ann.Send(StreamUpdate{.view = car, .values = {leadMs}}, moment);
        EXPECT_EQ(bob.Await<StreamUpdate>().values, NetValues{leadMs});
        EXPECT_TRUE(arrivesIn(moment)) << leadMs << " ms ahead";
    }

    // What must arrive goes at once, after what waited before it.
    const std::int64_t later = ann.StreamMoment(100ms);
    ann.Send(StreamUpdate{.view = car, .values = {1}}, later);
    ann.Send(StreamUpdate{.view = car, .values = {2}, .reliable = true});
    EXPECT_EQ(bob.Await<StreamUpdate>().values, NetValues{1});
    EXPECT_EQ(bob.Await<StreamUpdate>().values, NetValues{2});
    // Even with the leeway in its favour the clock has not reached the first update's moment, so
    // the reliable one cut its wait of up to 100 ms short.
    EXPECT_LT(bob.StreamMoment(-kLeeway), later);

    // One that waits is the room's, and goes with it.
    ann.Send(StreamUpdate{.view = car, .values = {3}}, ann.StreamMoment(100ms));
    ann.LeaveRoom();
    for (ToClient message = bob.AwaitAny(); !std::holds_alternative<PlayerLeft>(message); message = bob.AwaitAny())
        EXPECT_FALSE(std::holds_alternative<StreamUpdate>(message));
}

// Names the two runs On1 and On3.
INSTANTIATE_TEST_SUITE_P(Loops, Rooms, testing::Values(1, 3),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("On{}", info.param); });

TEST(RoomsWithoutServer, ALostAndAFailedConnectionBothEndInTime) {
    ServerProcess server;
    RoomPeer player(server.Address());
    player.Enter("city");
    server.Stop();
    const auto start = std::chrono::steady_clock::now();
    // A plain client, because RoomPeer waits for a welcome while it is built and would throw here.
    RoomClient latecomer;
    latecomer.server = server.Address();
    latecomer.Connect();

    EXPECT_TRUE(std::holds_alternative<RoomLeft>(player.AwaitAny()));
    EXPECT_TRUE(std::holds_alternative<Goodbye>(player.AwaitAny()));
    // Counted from before the attempt to connect. By then the client must have given up, with the
    // farewell as its single message.
    std::this_thread::sleep_until(start + std::chrono::seconds(5));
    ASSERT_EQ(latecomer.Poll(), 1u);
    EXPECT_TRUE(std::holds_alternative<Goodbye>(*latecomer.Next()));
    // A hold left behind would tie EngineTest's frames to the wall clock.
    EXPECT_FALSE(RealTimeHold::Any());
}

}  // namespace
}  // namespace oncoming
