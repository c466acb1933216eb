/*
 * Charges, checks and carries out the messages of one loop's clients. `OnMessage` decodes a
 * message and picks its `Handle`; a broken rule is thrown as a `ProtocolError` and ends in
 * `Expel`. A request for a room goes through `Route`, where the directory decides, and then either
 * to `Enter` here or, with a ticket, to another loop. Clients point into `regions_` and its rooms,
 * so a room is erased only once it is empty. `Tick` does the work that depends on time.
 */
#include "services/rooms/server/room_service.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace oncoming {

using namespace RoomMessage;

namespace {

// A client may send a megabyte a second, and save up for four. Work that costs the server more is charged more.
constexpr std::int64_t kAllowancePerTick = kLargest / 4;
constexpr std::int64_t kMostAllowance = 4 * kLargest;
constexpr std::int64_t kMessageCost = 400;
// Charged in place of `kMessageCost`, not on top of it: a search of 100 bytes costs 30,100,
// another message of that size 500.
constexpr std::int64_t kSearchCost = 30'000;

/// A living client pings twice a second.
constexpr int kMostTicksSilent = 18;
constexpr std::size_t kLongestBacklog = 16'000;
constexpr std::size_t kMostFriends = 100;

bool IsSearch(const ArrivingMessage& message) {
    return std::holds_alternative<WatchLobby>(message) || std::holds_alternative<JoinRandomRoom>(message) ||
           std::holds_alternative<EnterRoom>(message) || std::holds_alternative<FindFriends>(message);
}

/// Spreads the rooms' stream moments over the interval, each new room's far from those before it, so that the loop's
/// work is spread too.
int StreamPhase(std::uint64_t roomNumber) {
    constexpr double kGoldenSection = 0.6180339887498949;
    // The fraction of a multiple of the golden section, scaled to milliseconds of one stream
    // interval: rooms 0, 1, 2 and 3 fall at about 0, 0.618, 0.236 and 0.854 of it.
    return static_cast<int>(std::fmod(static_cast<double>(roomNumber) * kGoldenSection, 1.0) * 1000 / kStreamRate);
}

}  // namespace

RoomService::RoomService(Outlet& outlet, RoomDirectory& directory, int loop,
                         const std::vector<std::string>& regionCodes, RoomLimits limits)
    : outlet_(outlet), directory_(directory), loop_(loop), limits_(limits) {
    // The list is filled here and must not grow later: clients keep pointers to its elements,
    // which a reallocation would leave dangling.
    for (const std::string& code : regionCodes) regions_.push_back({code});
}

void RoomService::OnPeerConnected(PeerId peer) { clients_[peer] = {.peer = peer, .allowance = kMostAllowance}; }

void RoomService::OnMessage(PeerId peer, std::span<const std::uint8_t> bytes) {
    const auto found = clients_.find(peer);
    // A client that was expelled or sent on may still have messages under way; they are ignored
    // and cost nothing.
    if (found == clients_.end() || found->second.sentOnAt) return;
    Client& client = found->second;
    try {
        ArrivingMessage message = Decode<ArrivingMessage>(bytes);
        // Decoding comes first because the kind of message sets its price.
        client.allowance -= std::ssize(bytes) + (IsSearch(message) ? kSearchCost : kMessageCost);
        Demand(client.allowance >= 0, "it sends too much");
        Demand(client.region || std::holds_alternative<Hello>(message) || std::holds_alternative<Ping>(message),
               "it has not said hello");
        std::visit([&](auto& content) { Handle(client, std::move(content)); }, message);
        if (client.region) client.ticksSilent = 0;
    } catch (const ProtocolError& error) {
        // This erases the client's record, so `client` must not be used after it.
        Expel(peer, error.what());
    }
}

void RoomService::OnPeerGone(PeerId peer, bool /*closed*/) {
    const auto gone = clients_.extract(peer);
    // A client sent on is not counted out here. Its `Arrive` was made on this loop, a hello with a
    // ticket makes none, and the loop that took the ticket calls `Depart`.
    if (!gone || !gone.mapped().region || gone.mapped().sentOnAt) return;
    RemoveFromRoom(gone.mapped());
    directory_.Depart(gone.mapped().region->code, gone.mapped().player.userId);
}

void RoomService::Tick() {
    const auto now = Clock::now();
    // Collected first, because `Expel` erases from `clients_` and would invalidate the loop's
    // iterator.
    std::vector<std::pair<PeerId, const char*>> unwanted;
    for (auto& [peer, client] : clients_) {
        client.allowance = std::min(client.allowance + kAllowancePerTick, kMostAllowance);
        if (client.sentOnAt) {
            // A client sent on is spared the checks for silence and backlog; it has `helloTime` to
            // go by itself.
            if (now - *client.sentOnAt > limits_.helloTime) unwanted.emplace_back(peer, "it stays when sent on");
        } else if (!client.region && now - client.connectedAt > limits_.helloTime) {
            unwanted.emplace_back(peer, "it has not said hello");
        } else if (++client.ticksSilent > kMostTicksSilent) {
            // The count passes 18 on the nineteenth tick in a row without a handled message,
            // somewhat over four and a half seconds.
            unwanted.emplace_back(peer, "it has fallen silent");
        } else if (outlet_.Backlog(peer) > kLongestBacklog) {
            unwanted.emplace_back(peer, "it does not keep up");
        }
    }
    for (const auto& [peer, reason] : unwanted) Expel(peer, reason);
    SendRoomLists();
    if (loop_ == 0) directory_.Sweep();
}

void RoomService::Handle(Client& client, Hello hello) {
    Demand(!client.region, "it has said hello before");
    Demand(hello.version == kVersion, "it speaks another version");
    Demand(hello.nickname.size() <= kLongestName && hello.userId.size() <= kLongestName &&
               hello.ticket.size() <= kLongestName,
           "a name is too long");
    if (!hello.ticket.empty()) {
        // The region and player come from the ticket; the names in the hello itself are not used.
        // If `Enter` then refuses, the client stays on this loop, greeted but without a room, and
        // may ask again.
        std::optional<RoomDirectory::Passage> passage = directory_.Redeem(loop_, hello.ticket);
        Demand(passage.has_value(), "its ticket is not good here");
        const auto region = std::ranges::find(regions_, passage->region, &Region::code);
        Demand(region != regions_.end(), "its region is not served here");
        client.region = &*region;
        client.player = passage->player;
        return Enter(client, *passage);
    }
    auto region = std::ranges::find(regions_, hello.region.empty() ? kDefaultRegion : hello.region, &Region::code);
    // Only a client that names no region falls back to the first one served; a named region that
    // is not served is refused.
    if (region == regions_.end() && hello.region.empty()) region = regions_.begin();
    Demand(region != regions_.end(), "its region is not served here");

    client.region = &*region;
    client.player.nickname = CutToLength(hello.nickname, limits_.longestNickname);
    // A made-up id is 64 random bits as 16 hex digits, so 255 would give 00000000000000ff.
    // `Welcome` tells the client which id it has.
    client.player.userId = hello.userId.empty() ? fmt::format("{:016x}", random_()) : std::move(hello.userId);
    directory_.Arrive(region->code, client.player.userId);
    outlet_.Tell(client.peer, Welcome{region->code, client.player.userId});
}

void RoomService::Handle(Client& client, Ping ping) {
    const auto uptime = directory_.Uptime().count();
    // Whole milliseconds and the microseconds left over: 1,234,567 becomes 1234 and 567.
    outlet_.Tell(client.peer, Pong{ping.sentAt, static_cast<int>(uptime / 1000), static_cast<int>(uptime % 1000)});
}

void RoomService::Handle(Client& client, Rename rename) {
    Demand(rename.nickname.size() <= kLongestName, "a name is too long");
    rename.nickname = CutToLength(rename.nickname, limits_.longestNickname);
    // Kept here as well as in the room, since `Admit` gives this record to the next room.
    client.player.nickname = rename.nickname;
    if (client.room) client.room->Handle(client.peer, std::move(rename));
}

void RoomService::Handle(Client& client, WatchLobby watch) {
    if (client.room) return;
    client.inLobby = watch.watching;
    outlet_.Tell(client.peer, LobbyChanged{watch.watching});
    // The first list goes out at once, without waiting for the next tick.
    if (watch.watching) outlet_.Tell(client.peer, directory_.List(client.region->code));
}

void RoomService::Handle(Client& client, EnterRoom request) {
    Demand(request.name.size() <= kLongestName, "a name is too long");
    // Inside a room the request is dropped without an answer; the client has to leave first.
    if (!client.room) Route(client, std::move(request));
}

void RoomService::Handle(Client& client, JoinRandomRoom request) {
    if (!client.room) Route(client, std::move(request));
}

void RoomService::Handle(Client& client, LeaveRoom) {
    if (!client.room) return;
    RemoveFromRoom(client);
    outlet_.Tell(client.peer, RoomLeft{});
}

void RoomService::Handle(Client& client, FindFriends request) {
    Demand(request.userIds.size() <= kMostFriends, "it asks after too many friends");
    outlet_.Tell(client.peer, Friends{directory_.Friends(client.region->code, request.userIds)});
}

void RoomService::Handle(Client& client, SetRoomFlags flags) {
    if (!client.room) return;
    client.room->Handle(client.peer, flags);
    // The flags can change what the directory shows of the room, so it is published anew.
    Publish(*client.region, *client.room);
}

void RoomService::Route(Client& client, const ToServer& request) {
    const RoomDirectory::Route route =
        directory_.Decide(loop_, {.region = client.region->code, .player = client.player}, request);
    if (route.refusal) {
        const bool random = std::holds_alternative<JoinRandomRoom>(request);
        return outlet_.Tell(client.peer, EntryRefused{.random = random, .reason = route.refusal});
    }
    // No ticket means that the room belongs on this loop.
    if (route.ticket.empty()) return Enter(client, route.passage);
    outlet_.Tell(client.peer, RoomElsewhere{directory_.Port(route.loop), route.ticket});
    client.inLobby = false;
    // From here on `OnMessage` ignores the client, and `Tick` expels it if it outstays
    // `helloTime`.
    client.sentOnAt = Clock::now();
}

void RoomService::Enter(Client& client, const RoomDirectory::Passage& passage) {
    auto& rooms = client.region->rooms;
    auto found = rooms.find(passage.room);
    // `Claim` is asked last because a yes also holds the name, which must not happen for a room
    // that exists or may not be made.
    if (found == rooms.end() && passage.options && directory_.Claim(loop_, client.region->code, passage.room)) {
        found =
            rooms.try_emplace(passage.room, outlet_, limits_, passage.room, *passage.options, StreamPhase(roomsMade_++))
                .first;
    }
    const char* obstacle = found == rooms.end() ? "there is no such room" : found->second.Obstacle();
    if (obstacle) {
        // A random request gets one general reason, whatever stood in the way of the room picked
        // for it.
        return outlet_.Tell(client.peer, EntryRefused{.random = passage.random,
                                                      .reason = passage.random ? "no room matches" : obstacle});
    }
    Admit(client, found->second);
}

void RoomService::Admit(Client& client, HostedRoom& room) {
    client.inLobby = false;
    client.room = &room;
    room.Admit(client.peer, client.player);
    directory_.Locate(client.region->code, client.player.userId, room.Name());
    // Published after the room has admitted the player, so that the listing counts them.
    Publish(*client.region, room);
}

void RoomService::RemoveFromRoom(Client& client) {
    // Cleared first, so a second call for the same client does nothing.
    HostedRoom* room = std::exchange(client.room, nullptr);
    if (!room) return;
    room->Remove(client.peer);
    directory_.Locate(client.region->code, client.player.userId, "");
    if (!room->IsEmpty()) return Publish(*client.region, *room);
    directory_.Withdraw(client.region->code, room->Name());
    // This destroys the room, so it comes after the last use of its name.
    client.region->rooms.erase(client.region->rooms.find(room->Name()));
}

void RoomService::Publish(const Region& region, const HostedRoom& room) {
    directory_.Publish(loop_, region.code, room.Listing(), room.IsVisible());
}

void RoomService::SendRoomLists() {
    // Grouped by region, so that a list is built and encoded once however many clients watch it,
    // and not at all for a region without watchers.
    std::map<const Region*, std::vector<PeerId>> lobbies;
    for (const auto& [peer, client] : clients_) {
        if (client.inLobby) lobbies[client.region].push_back(peer);
    }
    for (const auto& [region, peers] : lobbies)
        outlet_.Send(peers, Encode(ToClient(directory_.List(region->code))), Delivery::Ordered);
}

void RoomService::Expel(PeerId peer, const std::string& reason) {
    Log::Warning("Rooms: client {} is dropped: {}", peer, reason);
    outlet_.Tell(peer, Goodbye{reason});
    outlet_.Drop(peer);
    // Called directly, so the record is gone at once; a later report of the same peer finds
    // nothing to do. Callers must not be iterating over `clients_`.
    OnPeerGone(peer, true);
}

}  // namespace oncoming
