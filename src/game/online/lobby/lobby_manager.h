// Takes the player from the menu into a race: against another player whom it finds, or against a bot.
#pragma once

#include "engine/base/run.h"
#include "game/core/campaign/location_data.h"
#include "game/online/lobby/lobby_connection.h"
#include "game/online/lobby/lobby_ui_controller.h"
#include "game/ui/menu/main_menu_ui_controller.h"
#include "services/rooms/scene/network.h"

namespace oncoming {

struct RaceRoom {
    std::string name;
    int location = 0;
    int power = 0;
};

/// The room of that location whose car is nearest in power; of equals, the first. Null without one.
[[nodiscard]] const RaceRoom* NearestInPower(std::span<const RaceRoom> rooms, int location, int power);

/// Its object also carries a scene's `NetworkView`.
class LobbyManager final : public RaceLobby {
public:
    // Names of a reserved form, kept as the lobby's own: no header that we include defines them.
    static inline PerRun<Event<>> _OnConnectedToServer, _OnJoinedLobby,
        _OnJoinedRoom;  // NOLINT(bugprone-reserved-identifier)

    /// The campaign location of the next race.
    int MapNumber = 0;
    Ref<LobbyUIController> lobbyUIController;
    Ref<MainMenuUIController> mainMenuUIController;
    Ref<CompaingLocationsDataBase> locations;

    void Connect() override { connection_.Connect("Vemta_"); }
    /// Searches until an opponent is found or the player goes back.
    void StartGame(int map);
    /// Against the current enemy, or the location's first if that one is not of this location.
    void StartGameWithBot() override;
    /// Gives the search up for a bot after so many seconds, unless somebody has come.
    Routine WaitForStartGameWithBot(float seconds = 20);

    void ActivateLobbyUIMainPanel(bool show) override;
    void ActivateLobbyUIPanel(bool show) override;

private:
    enum class Search {
        None,
        /// Reading the room lists.
        Looking,
        /// In a room, or on the way into one.
        Waiting,
        Found,
    };

    void Awake() override;
    void Start() override;
    void OnConnectedToMaster() override;
    void OnDisconnected() override;
    void OnJoinedLobby() override;
    void OnRoomListUpdate(const std::vector<RoomListing>& rooms) override;
    void OnJoinRandomFailed(const std::string&) override {
        Log::Debug(" Create ROOM");
        CreateRoom();
    }
    void OnJoinRoomFailed(const std::string&) override { CreateRoom(); }
    void OnCreatedRoom() override { Log::Debug("On Created Room"); }
    void OnJoinedRoom() override;
    void OnLeftRoom() override { Network::Client().JoinLobby(); }
    void OnPlayerEnteredRoom(const RoomPlayer& player) override;

    Routine JoinRandomSoon();
    void CancelSearch();
    void CreateRoom();
    void SendMyData();
    void ResivePlayerData(std::uint8_t avatarIndex, const RoomPlayer& sender);
    void ShowOpponent(int avatarIndex, const std::string& name);
    void LoadLevel();
    /// Makes the location of `MapNumber` the current one.
    [[nodiscard]] std::string GetSceneName();
    [[nodiscard]] RoomProperties WantedProperties() const { return {{"location", MapNumber}, {"race", true}}; }
    [[nodiscard]] bool IsSearching() const { return search_ == Search::Looking || search_ == Search::Waiting; }

    LobbyConnection connection_;
    Search search_ = Search::None;
    Routine randomJoin_;
    int updateRoom_ = 0;
    std::vector<RaceRoom> neededRooms_;
};

}  // namespace oncoming
