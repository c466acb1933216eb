/*
 * Turns a player's requests into messages on one RoomConnection and keeps a local picture of the
 * lobby and room from the messages that come back. Poll moves arrivals into the inbox, and Next
 * hands them out one at a time, applying each to that picture just before the caller sees it. Send
 * drops requests until a Welcome has been applied, since that is what sets the region. However a
 * connection ends, Close clears its state and queues the farewells, which Next gives out before
 * the inbox.
 */
#include "services/rooms/client/room_client.h"

#include "services/rooms/client/room_connection.h"
#include "services/rooms/protocol/wire.h"

namespace oncoming {

using namespace RoomMessage;

namespace {

std::string Shortened(std::string name) {
    name.resize(std::min(name.size(), kLongestName));
    return name;
}

ToClient TakeFirst(std::deque<ToClient>& queue) {
    ToClient first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

RoomClient::RoomClient() = default;

RoomClient::~RoomClient() = default;

void RoomClient::Connect(const std::string& region) {
    if (connection_) return;
    const auto own = regionServers.find(region);
    connection_ = std::make_unique<RoomConnection>(own == regionServers.end() ? server : own->second,
                                                   Hello{.region = region,
                                                         .nickname = localPlayer_.nickname,
                                                         .userId = Shortened(wantedUserId),
                                                         .gameVersion = Shortened(gameVersion)});
    realTime_.emplace();
}

void RoomClient::Disconnect() {
    if (connection_) Close(DisconnectCause::ClientRequest, "");
}

int RoomClient::ServerTime() const { return connection_ ? connection_->ServerTime() : 0; }

int RoomClient::RoundTripMs() const { return connection_ ? connection_->RoundTripMs() : 0; }

std::int64_t RoomClient::StreamMoment(std::chrono::milliseconds lead) const {
    return connection_ ? connection_->StreamMoment(lead) : 0;
}

void RoomClient::SetNickname(std::string nickname) {
    localPlayer_.nickname = Shortened(std::move(nickname));
    Send(Rename{localPlayer_.nickname});
}

void RoomClient::JoinLobby(std::string name) {
    lobbyName_ = std::move(name);
    Send(WatchLobby{true});
}

void RoomClient::LeaveLobby() { Send(WatchLobby{false}); }

void RoomClient::FindFriends(std::vector<std::string> userIds) { Send(RoomMessage::FindFriends{std::move(userIds)}); }

void RoomClient::JoinRandomRoom(RoomProperties expected) { Send(RoomMessage::JoinRandomRoom{std::move(expected)}); }

void RoomClient::JoinRoom(std::string name) { Send(EnterRoom{Entry::Join, Shortened(std::move(name))}); }

void RoomClient::CreateRoom(std::string name, RoomOptions options) {
    Send(EnterRoom{Entry::Create, Shortened(std::move(name)), std::move(options)});
}

void RoomClient::JoinOrCreateRoom(std::string name, RoomOptions options) {
    Send(EnterRoom{Entry::JoinOrCreate, Shortened(std::move(name)), std::move(options)});
}

void RoomClient::JoinRandomOrCreateRoom(RoomProperties expected, std::string name, RoomOptions options) {
    Send(EnterRoom{Entry::JoinOrCreate, Shortened(std::move(name)), std::move(options), std::move(expected)});
}

void RoomClient::LeaveRoom() { Send(RoomMessage::LeaveRoom{}); }

// The pointer leads into room_, so it holds only until Next or Disconnect changes the room.
const RoomPlayer* RoomClient::FindPlayer(int actorNumber) const {
    if (!room_) return nullptr;
    const auto found = std::ranges::find(room_->players, actorNumber, &RoomPlayer::actorNumber);
    return found == room_->players.end() ? nullptr : &*found;
}

// Newcomers go to the back and removals keep the order, so when the first of actors 1, 2 and 3
// leaves, 2 becomes master.
int RoomClient::MasterActor() const {
    return room_ && !room_->players.empty() ? room_->players.front().actorNumber : 0;
}

void RoomClient::SetRoomOpen(bool open) {
    if (!room_) return;
    room_->options.open = open;
    // The message carries both flags, so each setter records its own before sending. Closing and
    // then hiding an open, visible room sends {false, true}, then {false, false}; without the
    // record the second would open it again.
    Send(SetRoomFlags{open, room_->options.visible});
}

void RoomClient::SetRoomVisible(bool visible) {
    if (!room_) return;
    room_->options.visible = visible;
    Send(SetRoomFlags{room_->options.open, visible});
}

void RoomClient::Send(const ToServer& message, std::optional<std::int64_t> moment) {
    if (!IsReady()) return;
    connection_->Send(message, moment);
    if (!trafficStatisticsEnabled) return;
    ++traffic_.messagesSent;
    traffic_.bytesSent += Encode(message).size();
}

std::size_t RoomClient::Poll() {
    // Messages left from SendToSelf or an earlier Poll are not counted again: with 2 waiting and 3
    // arriving, 3 are added to the statistics and the result is 5 plus the farewells.
    const std::size_t waiting = inbox_.size();
    if (connection_) connection_->Collect(inbox_);
    if (trafficStatisticsEnabled) {
        for (auto arrived = inbox_.begin() + static_cast<std::ptrdiff_t>(waiting); arrived != inbox_.end(); ++arrived) {
            ++traffic_.messagesReceived;
            traffic_.bytesReceived += Encode(*arrived).size();
        }
    }
    return farewells_.size() + inbox_.size();
}

std::optional<ToClient> RoomClient::Next() {
    if (!inbox_.empty()) {
        if (const auto* goodbye = std::get_if<Goodbye>(&inbox_.front())) {
            // A Goodbye ends the connection only once it is at the front, so what arrived before
            // it is handed out first. Close takes the reason by value because clearing the inbox
            // destroys this message.
            Close(connection_ ? connection_->Cause() : DisconnectCause::Refused, goodbye->reason);
        }
    }
    // After Disconnect and an immediate Connect, this order tells the old connection's end before
    // the new one's messages. Farewells are not applied, as Close has already changed the state.
    if (!farewells_.empty()) return TakeFirst(farewells_);
    if (inbox_.empty()) return std::nullopt;
    ToClient message = TakeFirst(inbox_);
    std::visit([&](const auto& content) { Apply(content); }, message);
    return message;
}

// Queues RoomLeft only if there was a room, so room_ is tested before ForgetRoom. Unread messages
// are dropped; the seat, lobby name and online count keep their last values.
void RoomClient::Close(DisconnectCause cause, std::string reason) {
    disconnectCause_ = cause;
    if (room_) farewells_.emplace_back(RoomLeft{});
    farewells_.emplace_back(Goodbye{std::move(reason)});
    connection_.reset();
    realTime_.reset();
    inbox_.clear();
    region_.clear();
    inLobby_ = false;
    ForgetRoom();
}

void RoomClient::ForgetRoom() {
    room_.reset();
    localPlayer_.actorNumber = 0;
}

void RoomClient::Apply(const Welcome& welcome) {
    // Must precede the Send below, which drops messages while region_ is empty.
    region_ = welcome.region;
    localPlayer_.userId = welcome.userId;
    // It may have changed while the connection was being made.
    Send(Rename{localPlayer_.nickname});
}

void RoomClient::Apply(const RoomEntered& entered) {
    inLobby_ = false;
    room_ = entered.room;
    seat_ = std::clamp(entered.seat, 0, kMostPlayersInRoom - 1);
    // The list ends with the player who has just entered, here the local one.
    if (!room_->players.empty()) localPlayer_.actorNumber = room_->players.back().actorNumber;
}

void RoomClient::Apply(const PlayerEntered& entered) {
    if (room_) room_->players.push_back(entered.player);
}

void RoomClient::Apply(const PlayerLeft& left) {
    if (!room_) return;
    std::erase_if(room_->players,
                  [&](const RoomPlayer& player) { return player.actorNumber == left.player.actorNumber; });
}

void RoomClient::Apply(const Rename& rename) {
    if (!room_) return;
    for (RoomPlayer& player : room_->players) {
        if (player.actorNumber == rename.sender) player.nickname = rename.nickname;
    }
}

void RoomClient::Apply(const SetRoomFlags& flags) {
    if (!room_) return;
    room_->options.open = flags.open;
    room_->options.visible = flags.visible;
}

}  // namespace oncoming
