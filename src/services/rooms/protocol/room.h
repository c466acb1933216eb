// Rooms and the players in them, as both ends describe them.
#pragma once

#include <array>
#include <optional>

#include "services/rooms/protocol/net_value.h"

namespace oncoming {

/// What a server offers unless told otherwise. A client that names no region gets `kDefaultRegion`, or else the
/// server's first.
inline constexpr std::array kRegionCodes{"ru", "us", "usw", "cae", "eu", "rue", "asia",
                                         "jp", "kr", "in",  "au",  "sa", "za",  "tr"};
inline constexpr std::string_view kDefaultRegion = "eu";

inline constexpr int kMostPlayersInRoom = 16;
/// In bytes, for nicknames, user ids, and the names of rooms, calls and templates.
inline constexpr std::size_t kLongestName = 200;
/// Metres from the origin; no world of the game reaches so far, so nothing is made beyond it.
inline constexpr float kWorldRadius = 100'000;

/// Ids below `kFirstCreatedView` belong to the scene. Each seat of a room numbers what it creates in a range of its
/// own.
using ViewId = std::int16_t;
inline constexpr ViewId kNoView = 0;
inline constexpr ViewId kFirstCreatedView = 16000;
inline constexpr int kViewsPerSeat = 1000;
static_assert(kFirstCreatedView + kMostPlayersInRoom * kViewsPerSeat <= INT16_MAX);

[[nodiscard]] constexpr bool IsSceneView(ViewId view) { return view > kNoView && view < kFirstCreatedView; }
[[nodiscard]] constexpr int FirstViewOfSeat(int seat) { return kFirstCreatedView + seat * kViewsPerSeat; }

struct RoomProperty {
    std::string key;
    NetValue value;

    bool operator==(const RoomProperty&) const = default;
};
BOOST_DESCRIBE_STRUCT(RoomProperty, (), (key, value))
using RoomProperties = std::vector<RoomProperty>;

/// Nothing when the key is missing or holds another type.
template <class T>
[[nodiscard]] std::optional<T> FindProperty(const RoomProperties& properties, std::string_view key) {
    const auto found = std::ranges::find(properties, key, &RoomProperty::key);
    const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->value);
    return value ? std::optional(*value) : std::nullopt;
}

struct RoomOptions {
    int maxPlayers = kMostPlayersInRoom;
    bool visible = true;
    bool open = true;
    bool publishUserIds = false;
    RoomProperties properties;
    /// The properties that the lobby sees and a random join can ask for. "password" is never among them.
    std::vector<std::string> listedKeys;
};
BOOST_DESCRIBE_STRUCT(RoomOptions, (), (maxPlayers, visible, open, publishUserIds, properties, listedKeys))

/// A room as the lobby sees it.
struct RoomListing {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool open = true;
    RoomProperties properties;
};
BOOST_DESCRIBE_STRUCT(RoomListing, (), (name, playerCount, maxPlayers, open, properties))

struct RoomPlayer {
    int actorNumber = 0;  ///< From 1, and never used twice in a room.
    std::string nickname;
    std::string userId;  ///< Empty unless the room publishes it.
};
BOOST_DESCRIBE_STRUCT(RoomPlayer, (), (actorNumber, nickname, userId))

/// A room as its players see it.
struct RoomState {
    std::string name;
    RoomOptions options;
    /// In the order of their arrival. The first is the master.
    std::vector<RoomPlayer> players;
};
BOOST_DESCRIBE_STRUCT(RoomState, (), (name, options, players))

struct FriendStatus {
    std::string userId;
    bool online = false;
    std::string room;  ///< Empty outside a room.
};
BOOST_DESCRIBE_STRUCT(FriendStatus, (), (userId, online, room))

}  // namespace oncoming
