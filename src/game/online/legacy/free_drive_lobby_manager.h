// The older lobby of free drive, to which no menu leads. It outlasts its scene, until the player leaves.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/input_field.h"
#include "services/rooms/scene/network.h"

namespace oncoming {

/// Its object is the top of all its screens, and carries a scene's `NetworkView`.
/// A room's name may hold its password, so it is never logged or shown.
class FreeDriveLobbyManager final : public NetworkBehaviour {
public:
    /// In the order of `regionDrop`.
    static constexpr std::array kRegions{"ru", "us",  "eu", "asia", "au", "cae", "in",
                                         "jp", "rue", "za", "sa",   "kr", "tr",  "usw"};

    static inline PerRun<Ref<FreeDriveLobbyManager>> Instance;

    /// Only named in the log, when a room is made.
    std::string gameplaySceneName = "FreeDrive";

    Ref<Object> background, modesChoose, browseRoomsPanel, exitRoomButton, chatLinesPanel, PlayerList;
    Ref<Object> playerListContent, chatLinesContent;
    Ref<InputField> nickPanel, serverNameField, passwordField;
    Ref<Label> myNick, myLogin, status, totalOnlinePlayers, region, pingtxt;
    Ref<Dropdown> regionDrop;
    /// Their top objects carry a `ChatLineController` and a `PlayerListItem`.
    Template chatLineTemplate, playerRowTemplate;

    void SetMap(int map) { mapNumber_ = map; }
    void PressedForFriends(bool on);
    void OnlineStart() { forFriends_ ? CreateRoomForFriends() : JoinRandomRoom(); }
    void JoinMatchMaking();
    void JoinServerBrowser();
    void CreateRoom();
    void JoinSelectedRoom(std::string name) { Network::Client().JoinRoom(std::move(name)); }
    void ExitRoom() { Network::Client().LeaveRoom(); }
    void ExitLobby();

    void SetRegion(int index);
    void ChangeNickName();
    void Chat(const Ref<InputField>& field);
    /// A chat line as the room brings it.
    void RPCChat(const std::string& nickName, const std::string& text, const RoomPlayer& sender);
    void PlayerListOn();
    void PlayerListOff() { PlayerList->SetActive(false); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnConnectedToMaster() override;
    void OnDisconnected() override;
    void OnJoinedLobby() override;
    void OnLeftLobby() override;
    void OnRoomListUpdate(const std::vector<RoomListing>& rooms) override;
    void OnJoinRandomFailed(const std::string& reason) override;
    void OnJoinRoomFailed(const std::string&) override { status->SetKey("older_lobby.refused"); }
    void OnCreatedRoom() override;
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnPlayerEnteredRoom(const RoomPlayer& player) override { AddPlayerRow(player); }

    void ConnectToServer(const std::string& regionCode);
    /// Gives up after a while, and goes back to the garage.
    Routine AwaitConnection();
    void Leave();
    void PlayerListUpdate();
    void JoinRandomRoom();
    void CreateRoomForFriends();
    void LoadLevel() const;
    void ShowLobby(bool inLobby);
    void AddPlayerRow(const RoomPlayer& player);
    [[nodiscard]] std::string RoomName() const;
    [[nodiscard]] RoomOptions MapRoom() const;

    int mapNumber_ = 0;
    bool forFriends_ = false;
    bool switchingRegion_ = false;
    std::deque<Ref<Object>> chatLines_;
};

}  // namespace oncoming
