// Hostile clients against a real room server on loopback: each attack is bounded in peers and time, and the honest
// players must play on.
#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "game/online/lossy_relay.h"
#include "services/rooms/server/room_server.h"
#include "support/room_peer.h"

namespace oncoming {
namespace {

using namespace RoomMessage;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr ViewId kSceneView = 7;

/// Bare connections that never say hello, as a flood would make them.
class Intruders final : Transport::Receiver {
public:
    Intruders(const ServerAddress& server, const ServerAddress& from, int count) {
        for (int i = 0; i < count; ++i) transports_.push_back(Transport::Dial(server, from));
    }

    /// For a while, counting the connections made and lost.
    void Serve(Clock::duration time) {
        for (const auto end = Clock::now() + time; Clock::now() < end;) {
            for (const auto& transport : transports_) transport->Poll(*this);
            std::this_thread::sleep_for(2ms);
        }
    }

    int connected = 0;
    int gone = 0;
    int mostAtOnce = 0;

private:
    void OnPeerConnected(PeerId) override { mostAtOnce = std::max(mostAtOnce, ++connected - gone); }
    void OnMessage(PeerId, std::span<const std::uint8_t>) override {}
    void OnPeerGone(PeerId, bool) override { ++gone; }

    std::vector<std::unique_ptr<Transport>> transports_;
};

/// One connection that says what it is told to, as a client that need not follow the rules would.
class Wire final : Transport::Receiver {
public:
    explicit Wire(std::uint16_t port, Hello hello = {}) : transport_(Transport::Dial({.port = port})), hello_(hello) {}

    void Say(const ToServer& message) { transport_->Send(std::array{0}, Encode(message), DeliveryOf(message)); }

    /// Whether the server lets go of this client within a few seconds.
    bool IsDropped() {
        for (const auto end = Clock::now() + 5s; Clock::now() < end && !gone_;) {
            transport_->Poll(*this);
            std::this_thread::sleep_for(2ms);
        }
        return gone_;
    }

    /// The next message; none if the server drops this client or says nothing.
    std::optional<ToClient> HearAny() {
        for (const auto end = Clock::now() + 5s; heard_.empty() && Clock::now() < end && !gone_;) {
            transport_->Poll(*this);
            std::this_thread::sleep_for(2ms);
        }
        if (heard_.empty()) return std::nullopt;
        ToClient message = std::move(heard_.front());
        heard_.pop_front();
        return message;
    }

    /// The next message of that kind, skipping others.
    template <class Message>
    std::optional<Message> Hear() {
        while (std::optional<ToClient> message = HearAny()) {
            if (auto* wanted = std::get_if<Message>(&*message)) return std::move(*wanted);
        }
        return std::nullopt;
    }

private:
    void OnPeerConnected(PeerId) override { Say(hello_); }
    void OnMessage(PeerId, std::span<const std::uint8_t> bytes) override { heard_.push_back(Decode<ToClient>(bytes)); }
    void OnPeerGone(PeerId, bool) override { gone_ = true; }

    std::unique_ptr<Transport> transport_;
    Hello hello_;
    std::deque<ToClient> heard_;
    bool gone_ = false;
};

TEST(RoomAttacks, ATicketToAnotherLoopTakesItsHolderThereOnceAndNoOneElse) {
    const RoomServer server({.capacity = 8, .limits = {.helloTime = 500ms}, .loops = 3});
    Wire first(server.Port());
    ASSERT_TRUE(first.Hear<Welcome>());
    first.Say(EnterRoom{Entry::JoinOrCreate, "city"});
    const std::optional<RoomElsewhere> sent = first.Hear<RoomElsewhere>();
    ASSERT_TRUE(sent);
    ASSERT_NE(sent->port, server.Port());
    const auto port = static_cast<std::uint16_t>(sent->port);

    for (const auto& [where, ticket] :
         {std::pair(port, std::string(32, '0')), std::pair(server.Port(), sent->ticket)}) {
        Wire thief(where, {.ticket = ticket});
        EXPECT_TRUE(thief.IsDropped());
    }
    Wire holder(port, {.ticket = sent->ticket});
    const std::optional<RoomEntered> entered = holder.Hear<RoomEntered>();
    ASSERT_TRUE(entered);
    EXPECT_TRUE(entered->created);
    Wire again(port, {.ticket = sent->ticket});
    EXPECT_TRUE(again.IsDropped());
    // The connection that it was sent from, had it stayed, is let go.
    EXPECT_TRUE(first.IsDropped());

    // New rooms go where fewest play: the next two to the two other loops, the first loop's last.
    std::set<int> ports{port};
    std::vector<std::unique_ptr<Wire>> founders;
    for (const char* room : {"town", "village"}) {
        founders.push_back(std::make_unique<Wire>(server.Port()));
        ASSERT_TRUE(founders.back()->Hear<Welcome>());
        founders.back()->Say(EnterRoom{Entry::Create, room});
        const std::optional<ToClient> answer = founders.back()->HearAny();
        ASSERT_TRUE(answer);
        const auto* elsewhere = std::get_if<RoomElsewhere>(&*answer);
        ports.insert(elsewhere ? elsewhere->port : server.Port());
    }
    EXPECT_EQ(ports.size(), 3u);
}

TEST(RoomAttacks, OneAddressGetsAFewPlacesAndThoseOnlyUntilItFailsToSayHello) {
    const RoomServer server({.capacity = 16, .limits = {.peersPerAddress = 4, .helloTime = 500ms}});
    const ServerAddress address{.port = server.Port()};
    Intruders intruders(address, {.host = "127.0.0.2"}, 40);
    intruders.Serve(300ms);
    EXPECT_EQ(intruders.connected, 4);

    RoomPeer player(address);
    player.Enter("city");
    intruders.Serve(1500ms);
    EXPECT_GE(intruders.gone, 4);
    EXPECT_EQ(intruders.mostAtOnce, 4);
    player.Settle();
}

/// One peer passes on as much as its own allowance lets it, while another's line is slow and lossy.
TEST(RoomAttacks, AFloodIntoARoomNeitherDropsNorHoldsUpAPlayerOnABadLine) {
    const RoomServer server({.capacity = 8});
    const ServerAddress address{.port = server.Port()};
    const LossyRelay line(address);
    RoomPeer victim(line.Address());
    RoomPeer honest(address);
    RoomPeer flooder(address);
    for (RoomPeer* peer : {&victim, &honest, &flooder}) peer->Enter("city");

    const Bytes load(60'000, 1);
    const auto start = Clock::now();
    for (int sent = 0; Clock::now() < start + 3s;) {
        if (Clock::now() >= start + sent * 60ms) {
            flooder.Send(Call{kSceneView, "Flood", {load}});
            ++sent;
        }
        flooder.Poll();
        victim.Poll();
        std::this_thread::sleep_for(5ms);
    }
    honest.Send(Call{kSceneView, "still here"});
    const auto sent = Clock::now();
    for (;;) {
        const ToClient message = victim.AwaitAny();
        ASSERT_FALSE(std::holds_alternative<Goodbye>(message)) << std::get<Goodbye>(message).reason;
        const auto* call = std::get_if<Call>(&message);
        if (call && call->name == "still here") break;
    }
    EXPECT_LT(Clock::now() - sent, 5s);
}

TEST(RoomAttacks, ChatIsHeldToItsRateAndLengthAndNicknamesToTheProfilesLength) {
    const RoomServer server({.capacity = 8, .limits = {.chatLinesPerSecond = 2, .chatLineBurst = 3}});
    const ServerAddress address{.port = server.Port()};
    RoomPeer listener(address);
    RoomPeer talker(address);
    listener.Enter("city");
    talker.SetNickname(std::string(200, 'N'));
    talker.Enter("city");
    EXPECT_EQ(listener.Await<PlayerEntered>().player.nickname, std::string(10, 'N'));

    talker.SetNickname("Ёжик_в_тумане_99");
    EXPECT_EQ(listener.Await<Rename>().nickname, "Ёжик_в_тум");
    talker.Send(Call{kSceneView, std::string(kChatCall), {std::string("impostor"), std::string(201, 'x')}});
    const auto start = Clock::now();
    for (int line = 0; line < 40; ++line) {
        talker.Send(Call{kSceneView, std::string(kChatCall), {std::string("impostor"), fmt::format("{}", line)}});
        std::this_thread::sleep_for(25ms);
    }
    talker.Send(Call{kSceneView, "not chat"});
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    int heard = 0;
    for (;;) {
        const Call call = listener.Await<Call>();
        if (call.name == "not chat") break;
        EXPECT_EQ(std::get<std::string>(call.arguments.at(0)), "Ёжик_в_тум");
        EXPECT_LE(std::get<std::string>(call.arguments.at(1)).size(), 2u);
        ++heard;
    }
    EXPECT_GE(heard, 3);
    EXPECT_LE(heard, 3 + static_cast<int>(2 * seconds) + 1);
}

TEST(RoomAttacks, OnlyTheMasterClosesOrHidesTheRoom) {
    const RoomServer server({.capacity = 8});
    const ServerAddress address{.port = server.Port()};
    RoomPeer master(address);
    RoomPeer guest(address);
    master.Enter("race", {.maxPlayers = 4, .properties = {{"race", true}}, .listedKeys = {"race"}});
    guest.Enter("race");
    guest.SetRoomOpen(false);
    guest.SetRoomVisible(false);
    guest.Settle();

    RoomPeer latecomer(address);
    latecomer.JoinRandomRoom({{"race", true}});
    EXPECT_TRUE(std::holds_alternative<RoomEntered>(latecomer.AwaitAny()));
    master.SetRoomOpen(false);
    master.Settle();
    RoomPeer last(address);
    last.JoinRandomRoom({{"race", true}});
    EXPECT_TRUE(std::holds_alternative<EntryRefused>(last.AwaitAny()));
}

}  // namespace
}  // namespace oncoming
