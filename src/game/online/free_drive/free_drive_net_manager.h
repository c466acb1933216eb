// Connects, finds or makes a free-drive room for its map, and loads the map.
#pragma once

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "game/online/lobby/lobby_connection.h"
#include "services/rooms/scene/network_behaviour.h"

namespace oncoming {

/// The scene of map 1, in which players can leave their cars.
inline constexpr char kEnterExitScene[] = "FreeDriveEnterExit";

class FreeDriveNetManager final : public NetworkBehaviour {
public:
    // Names of a reserved form, kept as the lobby's own: no header that we include defines them.
    static inline PerRun<Event<>> _OnConnectedToServer, _OnJoinedLobby,
        _OnJoinedRoom;  // NOLINT(bugprone-reserved-identifier)

    int MapNumber = 0;

    void Connect();
    /// Into a room of the first map, whichever map is this one's.
    void JoinRandomRoom() const;

private:
    void OnConnectedToMaster() override;
    void OnDisconnected() override;
    void OnJoinedLobby() override;
    void OnRoomListUpdate(const std::vector<RoomListing>& rooms) override { anyRooms_ = !rooms.empty(); }
    void OnJoinRandomFailed(const std::string& reason) override;
    void OnJoinRoomFailed(const std::string&) override { CreateRoom(); }
    void OnCreatedRoom() override { Log::Debug("On Created Room"); }
    void OnJoinedRoom() override;
    void CreateRoom() const;
    [[nodiscard]] RoomProperties WantedProperties() const { return {{"map", MapNumber}}; }

    LobbyConnection connection_;
    int connectionAttempt_ = 0;
    bool anyRooms_ = false;
};

}  // namespace oncoming
