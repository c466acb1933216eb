/*
 * Checks which remote calls a running race sends and which it accepts. The fixture loads a race
 * against the bot, joins a room, lets a bare peer enter it and then switches the play type to
 * online. From there a test either reads the calls that reach the peer or sends calls in the
 * peer's name.
 */
#include "game/online/online_test.h"
#include "game/race/hud/finish_ui_controller.h"
#include "game/race/scoring/gamescore.h"
#include "game/race/setup/initialize_level.h"
#include "game/race/traffic/traffic_net_worck.h"
#include "services/rooms/scene/network_view.h"
#include "support/room_peer.h"

namespace oncoming {
namespace {

/// A race against the bot, played as if it were online, in a room with a peer that has no game behind it.
class RaceCalls : public OnlineTest {
protected:
    // The order counts. The race loads while the play type is still that of a bot race, the room
    // exists before the peer enters it, and the switch to multiplayer comes last, when there is
    // somebody to receive calls.
    void SetUp() override {
        OnlineTest::SetUp();
        GameManager::currentEnemyName = "Milo";
        ASSERT_TRUE(Play("load LocationPerformanceTest\nuntil-text \"GO!\""));
        Network::Client().Connect();
        ASSERT_TRUE(WaitUntil([] { return Network::Client().IsReady(); }));
        Network::Client().JoinOrCreateRoom("Calls", {});
        ASSERT_TRUE(WaitUntil(Network::InRoom));
        peer.emplace(server.Address());
        peer->Enter("Calls");
        GameManager::GamePlayType = GameType::multyplayer;
    }

    // The play type is static and would otherwise carry over into the next test of the same
    // process.
    void TearDown() override { GameManager::GamePlayType = GameType::gameWithBot; }

    /// Plays on until the peer has been sent a call of that name which `wanted` takes.
    std::optional<RoomMessage::Call> AwaitCall(std::string_view name,
                                               const std::function<bool(StreamReader&)>& wanted = {}) {
        std::optional<RoomMessage::Call> found;
        std::ignore = WaitUntil(
            [&] {
                // Calls that do not match are consumed and lost, so a test has to await calls in
                // the order in which they are sent. Reading stops at the first match and leaves
                // later messages for the next wait.
                while (!found && peer->Poll() > 0) {
                    const RoomMessage::ToClient message = *peer->Next();
                    const auto* call = std::get_if<RoomMessage::Call>(&message);
                    if (!call || call->name != name) continue;
                    StreamReader arguments(call->arguments);
                    // `wanted` moves its own reader forward, so the caller reads the arguments of
                    // the returned call from the beginning. The call is copied because the message
                    // lives for one pass of the loop.
                    if (!wanted || wanted(arguments)) found = *call;
                }
                return found.has_value();
            },
            10);
        return found;
    }

    void CallFromPeer(const NetworkView& view, std::string name) {
        peer->Send(RoomMessage::Call{.view = view.Id(), .name = std::move(name)});
    }

    std::optional<RoomPeer> peer;
};

TEST_F(RaceCalls, ASpeedChangeOfARecordThatOneByteCannotNameIsNotSent) {
    constexpr std::uint8_t kMark = 7;  // No car drives at it, so no car's own change can be taken for this one.
    TrafficNetWorck::instance->SendCurrentSpeed(kMark, 300);
    // Sent second on purpose: had 300 gone out cut to a byte, 300 - 256 = 44 would be the first
    // call found under this mark.
    TrafficNetWorck::instance->SendCurrentSpeed(kMark, 255);
    const auto sent = AwaitCall("ResiveCurrentSpeed",
                                [&](StreamReader& arguments) { return arguments.Read<std::uint8_t>() == kMark; });
    ASSERT_TRUE(sent);
    StreamReader arguments(sent->arguments);
    std::ignore = arguments.Read<std::uint8_t>();
    EXPECT_EQ(arguments.Read<std::uint8_t>(), 255) << "record 300 went out as record 44";
}

TEST_F(RaceCalls, ARematchThatNobodyAskedForDoesNotStart) {
    Gamescore::instance->Finish(0, MatchResult::lose);
    const NetworkView& finish = Scene::Find<FinishUIController>()->GetObject().Require<NetworkView>();
    const Ref<InitializeLevel> race = InitializeLevel::instance;
    CallFromPeer(finish, "ResiveRevengeStart");
    Wait(1);
    EXPECT_FALSE(Scene::IsLoading());
    EXPECT_TRUE(race);

    // A call through the same view that does have an effect. It shows that the silence above is a
    // refusal and not a call that got lost.
    CallFromPeer(finish, "RevengeResive");
    EXPECT_TRUE(WaitUntil([] { return Shows("Accept"); }, 5)) << "the peer's calls do arrive";
}

}  // namespace
}  // namespace oncoming
