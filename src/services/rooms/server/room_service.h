// The rules of the room service, without a socket: greeting clients, lobbies, matchmaking and fair use.
#pragma once

#include <chrono>
#include <map>
#include <random>

#include "services/rooms/server/hosted_room.h"

namespace oncoming {

class RoomService final : public Transport::Receiver {
public:
    static constexpr std::chrono::milliseconds kTickInterval{250};

    RoomService(Outlet& outlet, const std::vector<std::string>& regionCodes, RoomLimits limits = {});

    void OnPeerConnected(PeerId peer) override;
    void OnMessage(PeerId peer, std::span<const std::uint8_t> bytes) override;
    void OnPeerGone(PeerId peer) override;
    /// Every `kTickInterval`: sends the room lists, renews the allowances and drops clients that hold up a place.
    void Tick();

private:
    struct Region {
        std::string code;
        std::map<std::string, HostedRoom> rooms;
        int playerCount = 0;
    };

    struct Client {
        PeerId peer = 0;
        RoomPlayer player;
        Region* region = nullptr;  ///< Null until it has said hello.
        HostedRoom* room = nullptr;
        bool inLobby = false;
        std::chrono::steady_clock::time_point connectedAt = std::chrono::steady_clock::now();
        int ticksSilent = 0;         ///< Until it has said hello, nothing counts as heard.
        std::int64_t allowance = 0;  ///< Bytes that it may still send.
    };

    void Handle(Client& client, RoomMessage::Hello hello);
    void Handle(Client& client, RoomMessage::Ping ping);
    void Handle(Client& client, RoomMessage::Rename rename);
    void Handle(Client& client, RoomMessage::WatchLobby watch);
    void Handle(Client& client, RoomMessage::EnterRoom request);
    void Handle(Client& client, RoomMessage::JoinRandomRoom request);
    void Handle(Client& client, RoomMessage::LeaveRoom);
    void Handle(Client& client, RoomMessage::FindFriends request);
    void Handle(Client& client, auto forTheRoom) {
        if (client.room) client.room->Handle(client.peer, std::move(forTheRoom));
    }

    static void Admit(Client& client, HostedRoom& room);
    /// False when no room that can be entered has those properties.
    static bool AdmitToMatch(Client& client, const RoomProperties& expected);
    /// Cut to the length that the profile allows.
    [[nodiscard]] std::string Nickname(std::string_view asked) const;
    static void RemoveFromRoom(Client& client);
    [[nodiscard]] static RoomMessage::RoomList ListRooms(const Region& region);
    void SendRoomLists();
    void Expel(PeerId peer, const std::string& reason);

    Outlet& outlet_;
    RoomLimits limits_;
    std::vector<Region> regions_;
    std::map<PeerId, Client> clients_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::mt19937_64 random_{std::random_device()()};
};

}  // namespace oncoming
