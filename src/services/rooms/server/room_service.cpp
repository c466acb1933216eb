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
constexpr std::int64_t kSearchCost = 30'000;

/// A living client pings twice a second.
constexpr int kMostTicksSilent = 18;
constexpr std::size_t kLongestBacklog = 16'000;
constexpr std::size_t kMostListedRooms = 500;
constexpr std::size_t kMostFriends = 100;

bool IsSearch(const ToServer& message) {
    return std::holds_alternative<WatchLobby>(message) || std::holds_alternative<JoinRandomRoom>(message) ||
           std::holds_alternative<EnterRoom>(message) || std::holds_alternative<FindFriends>(message);
}

}  // namespace

RoomService::RoomService(Outlet& outlet, const std::vector<std::string>& regionCodes, RoomLimits limits)
    : outlet_(outlet), limits_(limits) {
    for (const std::string& code : regionCodes) regions_.push_back({code});
}

void RoomService::OnPeerConnected(PeerId peer) { clients_[peer] = {.peer = peer, .allowance = kMostAllowance}; }

void RoomService::OnMessage(PeerId peer, std::span<const std::uint8_t> bytes) {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) return;
    Client& client = found->second;
    try {
        ToServer message = Decode<ToServer>(bytes);
        client.allowance -= std::ssize(bytes) + (IsSearch(message) ? kSearchCost : kMessageCost);
        Demand(client.allowance >= 0, "it sends too much");
        Demand(client.region || std::holds_alternative<Hello>(message) || std::holds_alternative<Ping>(message),
               "it has not said hello");
        std::visit([&](auto& content) { Handle(client, std::move(content)); }, message);
        if (client.region) client.ticksSilent = 0;
    } catch (const ProtocolError& error) {
        Expel(peer, error.what());
    }
}

void RoomService::OnPeerGone(PeerId peer) {
    const auto gone = clients_.extract(peer);
    if (!gone || !gone.mapped().region) return;
    RemoveFromRoom(gone.mapped());
    --gone.mapped().region->playerCount;
}

void RoomService::Tick() {
    const auto now = std::chrono::steady_clock::now();
    std::vector<std::pair<PeerId, const char*>> unwanted;
    for (auto& [peer, client] : clients_) {
        client.allowance = std::min(client.allowance + kAllowancePerTick, kMostAllowance);
        if (!client.region && now - client.connectedAt > limits_.helloTime) {
            unwanted.emplace_back(peer, "it has not said hello");
        } else if (++client.ticksSilent > kMostTicksSilent) {
            unwanted.emplace_back(peer, "it has fallen silent");
        } else if (outlet_.Backlog(peer) > kLongestBacklog) {
            unwanted.emplace_back(peer, "it does not keep up");
        }
    }
    for (const auto& [peer, reason] : unwanted) Expel(peer, reason);
    SendRoomLists();
}

void RoomService::Handle(Client& client, Hello hello) {
    Demand(!client.region, "it has said hello before");
    Demand(hello.version == kVersion, "it speaks another version");
    Demand(hello.nickname.size() <= kLongestName && hello.userId.size() <= kLongestName, "a name is too long");
    auto region = std::ranges::find(regions_, hello.region.empty() ? kDefaultRegion : hello.region, &Region::code);
    if (region == regions_.end() && hello.region.empty()) region = regions_.begin();
    Demand(region != regions_.end(), "its region is not served here");

    client.region = &*region;
    ++region->playerCount;
    client.player.nickname = Nickname(hello.nickname);
    client.player.userId = hello.userId.empty() ? fmt::format("{:016x}", random_()) : std::move(hello.userId);
    outlet_.Tell(client.peer, Welcome{region->code, client.player.userId});
}

void RoomService::Handle(Client& client, Ping ping) {
    const auto uptime = std::chrono::steady_clock::now() - started_;
    outlet_.Tell(client.peer, Pong{ping.sentAt, static_cast<int>(uptime / std::chrono::milliseconds(1))});
}

void RoomService::Handle(Client& client, Rename rename) {
    Demand(rename.nickname.size() <= kLongestName, "a name is too long");
    rename.nickname = Nickname(rename.nickname);
    client.player.nickname = rename.nickname;
    if (client.room) client.room->Handle(client.peer, std::move(rename));
}

void RoomService::Handle(Client& client, WatchLobby watch) {
    if (client.room) return;
    client.inLobby = watch.watching;
    outlet_.Tell(client.peer, LobbyChanged{watch.watching});
    if (watch.watching) outlet_.Tell(client.peer, ListRooms(*client.region));
}

void RoomService::Handle(Client& client, EnterRoom request) {
    Demand(request.name.size() <= kLongestName, "a name is too long");
    if (client.room || (!request.preferred.empty() && AdmitToMatch(client, request.preferred))) return;
    const auto refuse = [&](const char* reason) { outlet_.Tell(client.peer, EntryRefused{.reason = reason}); };
    auto& rooms = client.region->rooms;
    if (const auto found = rooms.find(request.name); found != rooms.end()) {
        if (request.entry == Entry::Create) return refuse("the name is taken");
        if (const char* obstacle = found->second.Obstacle()) return refuse(obstacle);
        return Admit(client, found->second);
    }
    if (request.entry == Entry::Join || request.name.empty()) return refuse("there is no such room");
    Admit(client,
          rooms.try_emplace(request.name, outlet_, limits_, request.name, std::move(request.options)).first->second);
}

void RoomService::Handle(Client& client, JoinRandomRoom request) {
    if (client.room || AdmitToMatch(client, request.expected)) return;
    outlet_.Tell(client.peer, EntryRefused{.random = true, .reason = "no room matches"});
}

void RoomService::Handle(Client& client, LeaveRoom) {
    if (!client.room) return;
    RemoveFromRoom(client);
    outlet_.Tell(client.peer, RoomLeft{});
}

void RoomService::Handle(Client& client, FindFriends request) {
    Demand(request.userIds.size() <= kMostFriends, "it asks after too many friends");
    std::map<std::string_view, const Client*> found;
    for (const std::string& userId : request.userIds) found[userId] = nullptr;
    for (const auto& [peer, other] : clients_) {
        if (other.region != client.region) continue;
        if (const auto wanted = found.find(other.player.userId); wanted != found.end()) wanted->second = &other;
    }
    Friends answer;
    for (const std::string& userId : request.userIds) {
        const Client* other = found[userId];
        answer.friends.push_back({userId, other != nullptr, other && other->room ? other->room->Name() : ""});
    }
    outlet_.Tell(client.peer, answer);
}

void RoomService::Admit(Client& client, HostedRoom& room) {
    client.inLobby = false;
    client.room = &room;
    room.Admit(client.peer, client.player);
}

bool RoomService::AdmitToMatch(Client& client, const RoomProperties& expected) {
    for (auto& [name, room] : client.region->rooms) {
        if (!room.IsVisible() || room.Obstacle() || !room.Matches(expected)) continue;
        Admit(client, room);
        return true;
    }
    return false;
}

void RoomService::RemoveFromRoom(Client& client) {
    HostedRoom* room = std::exchange(client.room, nullptr);
    if (!room) return;
    room->Remove(client.peer);
    if (room->IsEmpty()) client.region->rooms.erase(client.region->rooms.find(room->Name()));
}

std::string RoomService::Nickname(std::string_view asked) const {
    std::u32string letters = DecodeUtf8(asked);
    std::size_t kept = 0;
    for (int length = 0; kept < letters.size(); ++kept) {
        length += letters[kept] > 0xFFFF ? 2 : 1;
        if (length > limits_.longestNickname) break;
    }
    letters.resize(kept);
    return EncodeUtf8(letters);
}

RoomList RoomService::ListRooms(const Region& region) {
    RoomList list{.playersOnline = region.playerCount};
    for (const auto& [name, room] : region.rooms) {
        if (room.IsVisible() && list.rooms.size() < kMostListedRooms) list.rooms.push_back(room.Listing());
    }
    return list;
}

void RoomService::SendRoomLists() {
    std::map<const Region*, std::vector<PeerId>> lobbies;
    for (const auto& [peer, client] : clients_) {
        if (client.inLobby) lobbies[client.region].push_back(peer);
    }
    for (const auto& [region, peers] : lobbies)
        outlet_.Send(peers, Encode(ToClient(ListRooms(*region))), Delivery::Ordered);
}

void RoomService::Expel(PeerId peer, const std::string& reason) {
    Log::Warning("Rooms: client {} is dropped: {}", peer, reason);
    outlet_.Tell(peer, Goodbye{reason});
    outlet_.Drop(peer);
    OnPeerGone(peer);
}

}  // namespace oncoming
