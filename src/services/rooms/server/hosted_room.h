// One room on the server: who is in it, who owns what, and what a late joiner must be told.
#pragma once

#include <deque>
#include <map>

#include "services/rooms/server/allowance.h"
#include "services/rooms/server/outlet.h"

namespace oncoming {

/// A stream update on its way through the server, which passes its values on as they came. It has the fields of
/// `RoomMessage::StreamUpdate`, in their order.
struct RelayedUpdate {
    ViewId view = kNoView;
    Unread<NetValues> values;
    int sender = 0;
    std::int16_t sentAt = 0;
    bool reliable = false;
};
BOOST_DESCRIBE_STRUCT(RelayedUpdate, (), (view, values, sender, sentAt, reliable))
static_assert(
    boost::mp11::mp_size<boost::describe::describe_members<RelayedUpdate, boost::describe::mod_public>>() ==
    boost::mp11::mp_size<boost::describe::describe_members<RoomMessage::StreamUpdate, boost::describe::mod_public>>());

/// The same bytes as `RoomMessage::ToServer` and `RoomMessage::ToClient`, but a stream update is a `RelayedUpdate`.
/// Such a message refers to the bytes that it was read from.
using ArrivingMessage = boost::mp11::mp_replace<RoomMessage::ToServer, RoomMessage::StreamUpdate, RelayedUpdate>;
using LeavingMessage = boost::mp11::mp_replace<RoomMessage::ToClient, RoomMessage::StreamUpdate, RelayedUpdate>;

/// What one client may do, so that none can crowd out the others. An operator may set each on the server's command
/// line.
struct RoomLimits {
    /// Clients that one IP address may connect.
    int peersPerAddress = 32;
    /// For a new client to say hello, or be dropped.
    std::chrono::milliseconds helloTime{2000};
    /// What one player may pass on to the others in its room, in calls and streams: bytes a second on average, and
    /// at once.
    int relayBytesPerSecond = 32 << 10;
    int relayBurstBytes = 128 << 10;
    /// Chat lines that one player may send to its room, a second on average and at once.
    double chatLinesPerSecond = 1;
    int chatLineBurst = 5;
    /// In characters, as the game counts them; longer chat lines are dropped, and longer nicknames cut short.
    int longestChatLine = 200;
    int longestNickname = 10;
};

/// What no honest client would send throws `ProtocolError`. What an honest one may send too late is ignored.
class HostedRoom {
public:
    /// The room's cars send their updates at the moments of `streamPhase`.
    HostedRoom(Outlet& outlet, const RoomLimits& limits, std::string name, RoomOptions options, int streamPhase);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] bool IsEmpty() const { return members_.empty(); }
    [[nodiscard]] bool IsVisible() const { return options_.visible; }
    /// Why nobody can enter; null if they can.
    [[nodiscard]] const char* Obstacle() const;
    [[nodiscard]] RoomListing Listing() const;

    void Admit(PeerId peer, RoomPlayer player);
    void Remove(PeerId peer);

    void Handle(PeerId from, RoomMessage::Rename rename);
    void Handle(PeerId from, RoomMessage::SetRoomFlags flags);
    void Handle(PeerId from, RoomMessage::Call call);
    void Handle(PeerId from, RelayedUpdate update);
    void Handle(PeerId from, RoomMessage::CreateObject creation);
    void Handle(PeerId from, RoomMessage::DestroyObject destruction);
    void Handle(PeerId from, RoomMessage::RequestView request);
    void Handle(PeerId from, RoomMessage::TransferView transfer);

private:
    struct Member {
        PeerId peer;
        int seat;
        RoomPlayer player;
        Allowance relay;
        Allowance chat;
    };

    struct BufferedCall {
        ViewId view;
        Bytes message;
    };

    static constexpr PeerId kNobody = -1;

    [[nodiscard]] Member& MemberAt(PeerId peer) { return *std::ranges::find(members_, peer, &Member::peer); }
    [[nodiscard]] int ActorOf(PeerId peer) { return MemberAt(peer).player.actorNumber; }
    [[nodiscard]] const Member* FindActor(int actorNumber) const;
    /// 0 for a view that does not exist.
    [[nodiscard]] int OwnerOf(ViewId view) const;
    [[nodiscard]] int FreeSeat() const;
    void Replay(PeerId peer);
    void Buffer(ViewId view, Bytes message);
    void Destroy(ViewId view, PeerId owner);
    void Broadcast(const RoomMessage::ToClient& message, PeerId except = kNobody);
    void Send(const Bytes& message, Delivery delivery, PeerId except);
    /// False when the member has passed on its share of late, or the others would not hear of it.
    [[nodiscard]] bool MayRelay(Member& sender, std::size_t bytes);
    /// False for a chat line that is too long or too soon. It gets the sender's nickname.
    [[nodiscard]] bool MayChat(Member& sender, RoomMessage::Call& call) const;

    Outlet& outlet_;
    const RoomLimits& limits_;
    std::string name_;
    RoomOptions options_;
    RoomProperties listed_;
    int streamPhase_;
    std::vector<Member> members_;  ///< The first is the master.
    int lastActorNumber_ = 0;
    std::vector<RoomMessage::CreateObject> objects_;
    std::map<ViewId, int> sceneOwners_;  ///< The master owns the rest of the scene's views.
    std::deque<BufferedCall> calls_;
    std::size_t bufferedBytes_ = 0;
    Bytes relayed_;  ///< The last update passed on; its room is written over by the next.
};

}  // namespace oncoming
