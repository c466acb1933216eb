// A player's side of the room service: connecting, the lobby, and the one room that the player may be in.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/time.h"
#include "services/address/server_address.h"
#include "services/rooms/client/disconnect_cause.h"
#include "services/rooms/protocol/messages.h"

namespace oncoming {

class RoomConnection;

/// Requests return at once, and do nothing while not connected. Answers come from `Next`, and what this class
/// tells about lobby and room changes only there, in step with them.
class RoomClient {
public:
    RoomClient();
    ~RoomClient();

    ServerAddress server;
    /// Regions that have a server of their own.
    std::map<std::string, ServerAddress> regionServers;
    /// Sent when connecting; if empty, the server makes one up.
    std::string wantedUserId;
    /// The game's own, sent when connecting.
    std::string gameVersion;

    /// With no region, the server chooses.
    void Connect(const std::string& region = "");
    /// Takes effect at once. The room is reported as left, and then the connection as ended.
    void Disconnect();
    /// Also while the connection is being made.
    [[nodiscard]] bool IsConnected() const { return connection_ != nullptr; }
    [[nodiscard]] bool IsReady() const { return !region_.empty(); }
    /// Of the latest connection, from the moment that `Next` tells of its end.
    [[nodiscard]] DisconnectCause LastDisconnectCause() const { return disconnectCause_; }
    [[nodiscard]] const std::string& Region() const { return region_; }
    /// Milliseconds on the clock that all players share; wraps round.
    [[nodiscard]] int ServerTime() const;
    [[nodiscard]] int RoundTripMs() const;

    [[nodiscard]] const RoomPlayer& LocalPlayer() const { return localPlayer_; }
    void SetNickname(std::string nickname);

    /// Every lobby lists the same rooms; the name only tells the caller which one it asked for.
    void JoinLobby(std::string name = "");
    void LeaveLobby();
    [[nodiscard]] bool InLobby() const { return inLobby_; }
    [[nodiscard]] const std::string& LobbyName() const { return lobbyName_; }
    /// In this region, as of the latest room list.
    [[nodiscard]] int PlayersOnline() const { return playersOnline_; }
    void FindFriends(std::vector<std::string> userIds);

    void JoinRandomRoom(RoomProperties expected = {});
    void JoinRoom(std::string name);
    void CreateRoom(std::string name, RoomOptions options);
    void JoinOrCreateRoom(std::string name, RoomOptions options);
    /// In one step, so that two players who ask at once meet.
    void JoinRandomOrCreateRoom(RoomProperties expected, std::string name, RoomOptions options);
    void LeaveRoom();

    /// Null outside a room.
    [[nodiscard]] const RoomState* Room() const { return room_ ? &*room_ : nullptr; }
    [[nodiscard]] const RoomPlayer* FindPlayer(int actorNumber) const;
    /// 0 outside a room.
    [[nodiscard]] int MasterActor() const;
    [[nodiscard]] int Seat() const { return seat_; }
    void SetRoomOpen(bool open);
    void SetRoomVisible(bool visible);

    /// What has gone through the connection while the counting was on. Bytes are those of the messages, as encoded.
    struct TrafficStatistics {
        std::uint64_t messagesSent = 0;
        std::uint64_t messagesReceived = 0;
        std::uint64_t bytesSent = 0;
        std::uint64_t bytesReceived = 0;
    };
    /// Off at first, since it encodes every message once more.
    bool trafficStatisticsEnabled = false;
    [[nodiscard]] const TrafficStatistics& Traffic() const { return traffic_; }

    /// See `RoomConnection::Send`.
    void Send(const RoomMessage::ToServer& message, std::optional<std::int64_t> moment = {});
    /// See `RoomConnection::StreamMoment`; 0 without a connection.
    [[nodiscard]] std::int64_t StreamMoment(std::chrono::milliseconds lead) const;
    /// Puts a message in line as if the server had sent it.
    void SendToSelf(RoomMessage::ToClient message) { inbox_.push_back(std::move(message)); }

    /// Takes in what has arrived, and says how many messages wait.
    std::size_t Poll();
    [[nodiscard]] std::optional<RoomMessage::ToClient> Next();

private:
    void Close(DisconnectCause cause, std::string reason);
    void ForgetRoom();
    void Apply(const RoomMessage::Welcome& welcome);
    void Apply(const RoomMessage::LobbyChanged& change) { inLobby_ = change.joined; }
    void Apply(const RoomMessage::RoomList& list) { playersOnline_ = list.playersOnline; }
    void Apply(const RoomMessage::RoomEntered& entered);
    void Apply(const RoomMessage::RoomLeft&) { ForgetRoom(); }
    void Apply(const RoomMessage::PlayerEntered& entered);
    void Apply(const RoomMessage::PlayerLeft& left);
    void Apply(const RoomMessage::Rename& rename);
    void Apply(const RoomMessage::SetRoomFlags& flags);
    void Apply(const auto&) {}

    std::unique_ptr<RoomConnection> connection_;
    std::optional<RealTimeHold> realTime_;
    std::deque<RoomMessage::ToClient> inbox_;
    /// What is still to be told of connections that have ended.
    std::deque<RoomMessage::ToClient> farewells_;

    RoomPlayer localPlayer_;
    std::string region_;
    std::string lobbyName_;
    bool inLobby_ = false;
    int playersOnline_ = 0;
    std::optional<RoomState> room_;
    int seat_ = 0;
    DisconnectCause disconnectCause_ = DisconnectCause::None;
    TrafficStatistics traffic_;
};

}  // namespace oncoming
