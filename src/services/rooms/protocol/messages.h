// Everything that a room client and a room server say to each other. Streams travel on a channel of their own, where
// only the latest update counts; everything else travels reliably and in order on another, so never behind a stream.
#pragma once

#include "services/rooms/protocol/room.h"
#include "services/rooms/protocol/transport.h"

namespace oncoming::RoomMessage {

/// Raise it with any change to this file.
inline constexpr int kVersion = 6;
inline constexpr std::size_t kLargest = 1 << 20;  ///< Bytes.
/// Of each car, a second. The cars of a room send theirs at the same moments, so that the server can pass them on to
/// each player in one datagram.
inline constexpr int kStreamRate = 15;

/// Counts the room's stream moments: one begins when the server's clock, in milliseconds, less the room's phase, is a
/// whole number of intervals.
[[nodiscard]] constexpr std::int64_t StreamMoment(std::int64_t serverTime, int phase) {
    const std::int64_t scaled = (serverTime - phase) * kStreamRate;
    return scaled >= 0 ? scaled / 1000 : (scaled - 999) / 1000;
}

/// When, on the server's clock, that moment begins.
[[nodiscard]] constexpr std::int64_t StreamMomentStart(std::int64_t moment, int phase) {
    const std::int64_t scaled = moment * 1000;
    return phase + (scaled >= 0 ? (scaled + kStreamRate - 1) / kStreamRate : scaled / kStreamRate);
}

// From the client

struct Hello {
    int version = kVersion;
    std::string region;
    std::string nickname;
    std::string userId;  ///< Only a label. Empty asks the server for one.
    std::string gameVersion;
    /// From `RoomElsewhere`: the client comes on from another of the server's ports, and is who it was there.
    std::string ticket;
};
BOOST_DESCRIBE_STRUCT(Hello, (), (version, region, nickname, userId, gameVersion, ticket))

struct Ping {
    int sentAt = 0;  ///< Milliseconds on the client's clock.
};
BOOST_DESCRIBE_STRUCT(Ping, (), (sentAt))

struct WatchLobby {
    bool watching = true;
};
BOOST_DESCRIBE_STRUCT(WatchLobby, (), (watching))

BOOST_DEFINE_ENUM_CLASS(Entry, Join, Create, JoinOrCreate)

struct EnterRoom {
    Entry entry = Entry::Join;
    std::string name;
    RoomOptions options;
    /// Unless this is empty, a room that a random join with these properties would find is entered instead.
    RoomProperties preferred;
};
BOOST_DESCRIBE_STRUCT(EnterRoom, (), (entry, name, options, preferred))

struct JoinRandomRoom {
    RoomProperties expected;
};
BOOST_DESCRIBE_STRUCT(JoinRandomRoom, (), (expected))

struct LeaveRoom {};
BOOST_DESCRIBE_STRUCT(LeaveRoom, (), ())

struct FindFriends {
    std::vector<std::string> userIds;
};
BOOST_DESCRIBE_STRUCT(FindFriends, (), (userIds))

// From a client, through the server, to the room. The server fills in `sender`.

struct Rename {
    std::string nickname;
    int sender = 0;
};
BOOST_DESCRIBE_STRUCT(Rename, (), (nickname, sender))

struct SetRoomFlags {
    bool open = true;
    bool visible = true;
};
BOOST_DESCRIBE_STRUCT(SetRoomFlags, (), (open, visible))

/// The room chat's call: (nickname, text). The server holds it to its limits and puts in the sender's nickname.
inline constexpr std::string_view kChatCall = "RPCChat";

struct Call {
    ViewId view = kNoView;
    std::string name;
    NetValues arguments;
    bool buffered = false;
    int sender = 0;
};
BOOST_DESCRIBE_STRUCT(Call, (), (view, name, arguments, buffered, sender))

/// An update that is not `reliable` may be lost, or overtaken and then dropped. A reliable one arrives, and in order
/// with the others; it is whole, and a later update may leave out, as `Unchanged`, what it has not changed since.
struct StreamUpdate {
    ViewId view = kNoView;
    NetValues values;
    int sender = 0;
    std::int16_t sentAt = 0;  ///< The low bits of the shared clock.
    bool reliable = false;
};
BOOST_DESCRIBE_STRUCT(StreamUpdate, (), (view, values, sender, sentAt, reliable))

struct CreateObject {
    ViewId view = kNoView;
    std::string path;
    Vec3 position;
    Quat rotation;
    int sender = 0;
};
BOOST_DESCRIBE_STRUCT(CreateObject, (), (view, path, position, rotation, sender))

struct DestroyObject {
    ViewId view = kNoView;
};
BOOST_DESCRIBE_STRUCT(DestroyObject, (), (view))

/// Asks the owner of a scene's view to hand it over.
struct RequestView {
    ViewId view = kNoView;
    int sender = 0;
};
BOOST_DESCRIBE_STRUCT(RequestView, (), (view, sender))

/// A player takes a scene's view, or its owner hands it on.
struct TransferView {
    ViewId view = kNoView;
    int owner = 0;
};
BOOST_DESCRIBE_STRUCT(TransferView, (), (view, owner))

// From the server

struct Welcome {
    std::string region;
    std::string userId;
};
BOOST_DESCRIBE_STRUCT(Welcome, (), (region, userId))

/// A room's cars keep its moments together only as well as their clocks agree, so the server's time goes to the
/// microsecond.
struct Pong {
    int sentAt = 0;
    int serverTime = 0;    ///< Milliseconds since the server started.
    int serverMicros = 0;  ///< Into that millisecond.
};
BOOST_DESCRIBE_STRUCT(Pong, (), (sentAt, serverTime, serverMicros))

/// A client's reckoning of the server's clock from the answers to its pings. The quickest exchange tells the time
/// best: the others waited somewhere on the way, most of all for the server's round. Its claim fades by a tenth of a
/// millisecond a ping, many times faster than clocks drift.
struct ClockReckoning {
    /// `now` is the local clock in microseconds; the ping carried its low bits as `sentAt`. True when `pong` is the
    /// best so far, and has set `offset` and `oneWay`.
    bool Take(std::int64_t now, const Pong& pong) {
        roundTrip = static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(pong.sentAt);
        best += 100;
        if (roundTrip > best) return false;
        best = roundTrip;
        oneWay = roundTrip / 2;
        offset = std::int64_t{pong.serverTime} * 1000 + pong.serverMicros + oneWay - now;
        return true;
    }

    std::int64_t offset = 0;      ///< Microseconds from the local clock to the server's.
    std::int64_t oneWay = 0;      ///< Half the quickest round trip, in microseconds.
    std::uint32_t roundTrip = 0;  ///< The latest, in microseconds.
    std::uint32_t best = UINT32_MAX / 2;
};

struct LobbyChanged {
    bool joined = true;
};
BOOST_DESCRIBE_STRUCT(LobbyChanged, (), (joined))

struct RoomList {
    std::vector<RoomListing> rooms;
    int playersOnline = 0;
};
BOOST_DESCRIBE_STRUCT(RoomList, (), (rooms, playersOnline))

/// The receiver is the last of the room's players.
struct RoomEntered {
    RoomState room;
    int seat = 0;
    bool created = false;
    int streamPhase = 0;  ///< Milliseconds, for `StreamMoment`.
};
BOOST_DESCRIBE_STRUCT(RoomEntered, (), (room, seat, created, streamPhase))

/// The room that the client asked for is served on another port of the same host. The client connects there and
/// greets it with the ticket; it is not welcomed again, and is then told of its entry there.
struct RoomElsewhere {
    int port = 0;
    std::string ticket;
};
BOOST_DESCRIBE_STRUCT(RoomElsewhere, (), (port, ticket))

struct EntryRefused {
    bool random = false;
    std::string reason;
};
BOOST_DESCRIBE_STRUCT(EntryRefused, (), (random, reason))

struct RoomLeft {};
BOOST_DESCRIBE_STRUCT(RoomLeft, (), ())

struct PlayerEntered {
    RoomPlayer player;
};
BOOST_DESCRIBE_STRUCT(PlayerEntered, (), (player))

struct PlayerLeft {
    RoomPlayer player;
};
BOOST_DESCRIBE_STRUCT(PlayerLeft, (), (player))

struct Friends {
    std::vector<FriendStatus> friends;
};
BOOST_DESCRIBE_STRUCT(Friends, (), (friends))

/// The last message of a connection. The client makes it up when the line goes dead.
struct Goodbye {
    std::string reason;
};
BOOST_DESCRIBE_STRUCT(Goodbye, (), (reason))

using ToServer = std::variant<Hello, Ping, WatchLobby, EnterRoom, JoinRandomRoom, LeaveRoom, FindFriends, Rename,
                              SetRoomFlags, Call, StreamUpdate, CreateObject, DestroyObject, RequestView, TransferView>;

using ToClient = std::variant<Goodbye, Welcome, Pong, LobbyChanged, RoomList, RoomEntered, EntryRefused, RoomLeft,
                              PlayerEntered, PlayerLeft, Friends, Rename, SetRoomFlags, Call, StreamUpdate,
                              CreateObject, DestroyObject, RequestView, TransferView, RoomElsewhere>;

/// How a stream's update travels.
[[nodiscard]] constexpr Delivery StreamDelivery(bool reliable) {
    return reliable ? Delivery::StreamReliably : Delivery::Stream;
}

[[nodiscard]] inline Delivery DeliveryOf(const auto& message) {
    const auto* update = std::get_if<StreamUpdate>(&message);
    return update ? StreamDelivery(update->reliable) : Delivery::Ordered;
}

}  // namespace oncoming::RoomMessage
