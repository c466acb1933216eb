/*
 * Connect starts a chain of callbacks: the lobby asks for a random room of this map, a failure
 * retries or creates one, and joining loads the level. The answers of LobbyConnection decide
 * whether the server event is raised and whether a disconnection leads to the menu.
 */
#include "game/online/free_drive/free_drive_net_manager.h"

#include "game/core/game_analytics.h"
#include "game/core/game_manager.h"
#include "game/core/scenes.h"
#include "services/rooms/scene/network.h"

namespace oncoming {
namespace {

constexpr int kPlayersInRoom = 8;
constexpr int kMostRetries = 10;

}  // namespace

void FreeDriveNetManager::Connect() {
    connection_.Connect("Tulsk_", LobbyConnection::Naming::Always);
    GameAnalytics::LogEvent(fmt::format("Start_Free_Drive_Location_{}", MapNumber));
}

void FreeDriveNetManager::JoinRandomRoom() const {
    Log::Debug("_MAPNUMBER: {}", 0);
    Network::Client().JoinRandomRoom({{"map", 0}});
}

void FreeDriveNetManager::OnConnectedToMaster() {
    if (connection_.StaysConnected()) Log::Debug("Connected to server");
    if (connection_.OnConnectedToMaster()) _OnConnectedToServer.Invoke();
}

void FreeDriveNetManager::OnDisconnected() {
    if (!connection_.OnDisconnected()) LoadMenuScene();
}

void FreeDriveNetManager::OnJoinedLobby() {
    _OnJoinedLobby.Invoke();
    Log::Debug("Entered to lobby");
    Network::Client().JoinRandomRoom(WantedProperties());
}

void FreeDriveNetManager::OnJoinRandomFailed(const std::string& reason) {
    Log::Debug(" failed to join random game {}", reason);
    // With rooms listed, the counter lets ten failures retry and the eleventh creates a room; with
    // none listed, the first failure does.
    if (connectionAttempt_ >= kMostRetries || !anyRooms_) {
        Log::Debug(" Create ROOM");
        return CreateRoom();
    }
    ++connectionAttempt_;
    Network::Client().JoinRandomRoom(WantedProperties());
}

void FreeDriveNetManager::CreateRoom() const {
    // Another player may have opened a room for the map meanwhile, and this call can join it
    // rather than make a second one.
    Network::Client().JoinRandomOrCreateRoom(
        WantedProperties(),
        fmt::format("RoomForMap{}_Server_{}_{}", MapNumber, connection_.RegionIndex(), RandomRoomNumber()),
        {.maxPlayers = kPlayersInRoom,
         .publishUserIds = true,
         .properties = WantedProperties(),
         .listedKeys = {"map"}});
    Log::Debug("Create Room, Max Players = {}  Map index = {}", kPlayersInRoom, MapNumber);
}

void FreeDriveNetManager::OnJoinedRoom() {
    Log::Debug("Join room");
    _OnJoinedRoom.Invoke();
    GameManager::GameRaceMode = RaceMode::freeDrive;
    // Only maps 0 and 1 have a scene here; another number would load nothing.
    if (MapNumber == 0) Network::LoadLevel(NameOf(Scenes::FreeDriveTest));
    if (MapNumber == 1) Network::LoadLevel(kEnterExitScene);
}

}  // namespace oncoming
