// The rules of the room service for the clients of one loop, without a socket: greeting them, lobbies, matchmaking
// and fair use. What the loops share is in the directory.
#pragma once

#include <chrono>
#include <map>
#include <random>

#include "services/rooms/server/hosted_room.h"
#include "services/rooms/server/room_directory.h"

namespace oncoming {

class RoomService final : public Transport::Receiver {
public:
    static constexpr std::chrono::milliseconds kTickInterval{250};

    /// Loop `loop` of those that `directory` serves; the first also sweeps the directory.
    RoomService(Outlet& outlet, RoomDirectory& directory, int loop, const std::vector<std::string>& regionCodes,
                RoomLimits limits = {});

    void OnPeerConnected(PeerId peer) override;
    void OnMessage(PeerId peer, std::span<const std::uint8_t> bytes) override;
    void OnPeerGone(PeerId peer, bool closed) override;
    /// Every `kTickInterval`: sends the room lists, renews the allowances and drops clients that hold up a place.
    void Tick();

private:
    using Clock = std::chrono::steady_clock;

    struct Region {
        std::string code;
        std::map<std::string, HostedRoom> rooms;  ///< Those on this loop.
    };

    struct Client {
        PeerId peer = 0;
        RoomPlayer player;
        Region* region = nullptr;  ///< Null until it has said hello.
        HostedRoom* room = nullptr;
        bool inLobby = false;
        Clock::time_point connectedAt = Clock::now();
        /// Once it has a ticket for another loop: nothing more is heard of it here, and it should go.
        std::optional<Clock::time_point> sentOnAt;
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
    void Handle(Client& client, RoomMessage::SetRoomFlags flags);
    void Handle(Client& client, auto forTheRoom) {
        if (client.room) client.room->Handle(client.peer, std::move(forTheRoom));
    }

    /// Into a room here, or on to the loop that has it.
    void Route(Client& client, const RoomMessage::ToServer& request);
    void Enter(Client& client, const RoomDirectory::Passage& passage);
    void Admit(Client& client, HostedRoom& room);
    void RemoveFromRoom(Client& client);
    void Publish(const Region& region, const HostedRoom& room);
    void SendRoomLists();
    void Expel(PeerId peer, const std::string& reason);

    Outlet& outlet_;
    RoomDirectory& directory_;
    int loop_;
    RoomLimits limits_;
    std::vector<Region> regions_;
    std::map<PeerId, Client> clients_;
    std::uint64_t roomsMade_ = 0;
    std::mt19937_64 random_{std::random_device()()};
};

}  // namespace oncoming
