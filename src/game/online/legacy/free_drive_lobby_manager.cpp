/*
 * Takes the player from connecting to a loaded game scene. `Start` connects, the master callback
 * joins the browser lobby, and `OnJoinedLobby` shows the panels, or in the match lobby goes
 * straight on to a random room. When no random room is found one is made, and joining a room loads
 * the level. The object survives the change of scene, so chat and the room's callbacks go on
 * during the game. Timeouts, lost connections and the exits from lobby and room meet in `Leave`,
 * which returns to the garage.
 */
#include "game/online/legacy/free_drive_lobby_manager.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "game/core/legacy/v.h"
#include "game/core/player/data_base.h"
#include "game/core/settings/hidden_settings.h"
#include "game/online/chat/net_chat_controller.h"
#include "game/online/legacy/net_friend_list.h"
#include "game/online/legacy/player_list_item.h"
#include "services/backend/client/analytics.h"
#include "vehicle/dashboard/info_label.h"

namespace oncoming {
namespace {

constexpr char kMatchLobby[] = "Match";
constexpr char kBrowserLobby[] = "freeDrive";
// Indexed by the number given to `SetMap`, which rooms also carry as "map": 0 is Portland and 5 is
// Winter1. A new order would change what those numbers mean.
constexpr std::array kSpawnLocations{"Portland", "Duskmere", "LeMans", "Desert", "KorvathTown", "Winter1"};
constexpr int kOnlineSceneMode = 3;
constexpr int kPlayersInRoom = 8;
constexpr int kRoomNumbers = 999;
constexpr std::size_t kChatLines = 10;
constexpr Color kNameColor{0, 1, 0};
constexpr float kConnectionPatience = 10;  ///< s

}  // namespace

void FreeDriveLobbyManager::Awake() {
    // The first manager outlives its scene. Another one brought by a scene removes itself here,
    // before it becomes `Instance` or handles chat calls.
    if (Instance) return GetObject().Destroy();
    Instance = this;
    GetObject().MakePersistent();
    GetObject().Require<NetworkView>().Handle(kChatCall, this, &FreeDriveLobbyManager::RPCChat);
}

void FreeDriveLobbyManager::Start() {
    // With a connection already there the callback has nothing to wait for, so it is called
    // directly to go on to the lobby.
    if (Network::Client().IsReady()) return OnConnectedToMaster();
    Network::Client().SetNickname(DataBase::playerMainData.playerName.Value());
    ConnectToServer("");
}

void FreeDriveLobbyManager::Update() {
    const RoomClient& client = Network::Client();
    if (!client.InLobby()) return;
    totalOnlinePlayers->SetKey("older_lobby.players", {{"count", client.PlayersOnline()}});
    region->SetKey("older_lobby.region", {{"code", client.Region()}});
    pingtxt->SetKey("older_lobby.ping", {{"ms", client.RoundTripMs()}});
}

/// The player's name serves as the user id by which friends look for each other.
void FreeDriveLobbyManager::ConnectToServer(const std::string& regionCode) {
    if (NetFriendList::Instance) NetFriendList::Instance->ClearUI();
    modesChoose->SetActive(false);
    status->SetKey("older_lobby.connecting");
    Log::Debug("Connecting to server");
    InfoLabel::Show(Localization::Get("older_lobby.connecting"));
    RoomClient& client = Network::Client();
    client.Disconnect();
    // Set for this one `Connect` and cleared after it, so that a connection made elsewhere does
    // not inherit the id.
    client.wantedUserId = DataBase::playerMainData.playerName.Value();
    client.Connect(regionCode);
    client.wantedUserId.clear();
    // Ends the wait of an earlier attempt. If the region were changed after 8 s, the old routine
    // would otherwise call `Leave` 2 s into the new attempt.
    StopAllRoutines();
    AwaitConnection();
}

Routine FreeDriveLobbyManager::AwaitConnection() {
    co_await Delay(kConnectionPatience);
    if (Network::Client().IsReady()) co_return;
    Log::Warning("Connection attempt timed out.");
    Leave();
}

void FreeDriveLobbyManager::OnConnectedToMaster() {
    if (std::exchange(switchingRegion_, false)) Log::Debug("Connected to other server");
    Log::Debug("Connected to server");
    Log::Debug("Entering to lobby");
    status->SetKey("online.entering_lobby");
    Network::Client().JoinLobby(kBrowserLobby);
}

/// A change of region or nickname is connecting again by now.
void FreeDriveLobbyManager::OnDisconnected() {
    if (!Network::IsConnected()) Leave();
}

void FreeDriveLobbyManager::OnJoinedLobby() {
    RoomClient& client = Network::Client();
    status->SetKey("older_lobby.entered");
    Log::Debug("Entered to lobby");
    myNick->SetText(client.LocalPlayer().nickname);
    myLogin->SetText(DataBase::playerMainData.playerName.Value());
    // Shows the region actually reached, such as "eu" at index 2. Setting it without notification
    // keeps this from passing for a choice by the player, which would connect again. A region
    // outside `kRegions` leaves the list as it was.
    if (const auto code = std::ranges::find(kRegions, client.Region()); code != kRegions.end()) {
        regionDrop->SetValueWithoutNotify(static_cast<int>(code - kRegions.begin()));
    }
    // Matchmaking shows no lobby panels and asks for a room on any map, unlike the filtered
    // `JoinRandomRoom` of this class.
    if (client.LobbyName() == kMatchLobby) return client.JoinRandomRoom();
    ShowLobby(true);
    Log::Debug("Joined TypeA lobby");
}

void FreeDriveLobbyManager::OnLeftLobby() {
    Log::Debug("Exited to lobby");
    ShowLobby(false);
    // `ShowLobby(false)` has just shown these two as it would for a room, and here there is no
    // room, so they are hidden again.
    chatLinesPanel->SetActive(false);
    exitRoomButton->SetActive(false);
    Log::Debug("lobby exit btn2");
    Leave();
}

void FreeDriveLobbyManager::OnRoomListUpdate(const std::vector<RoomListing>& rooms) {
    Log::Debug("Rooms found: {}", rooms.size());
}

// The lobby's panels and the room's are shown in turn, never together. The player list is closed
// on either change, and opens again by `PlayerListOn`.
void FreeDriveLobbyManager::ShowLobby(bool inLobby) {
    for (const Ref<Object>& panel : {background, modesChoose, browseRoomsPanel}) panel->SetActive(inLobby);
    for (const Ref<Object>& panel : {exitRoomButton, chatLinesPanel}) panel->SetActive(!inLobby);
    PlayerListOff();
}

void FreeDriveLobbyManager::PressedForFriends(bool on) {
    forFriends_ = on;
    passwordField->GetObject().SetActive(on);
}

void FreeDriveLobbyManager::JoinMatchMaking() {
    Analytics::LogEvent("Start_Online_Match1");
    // Only changes the lobby. `OnJoinedLobby` recognises it by name and looks for the room.
    Network::Client().JoinLobby(kMatchLobby);
}

void FreeDriveLobbyManager::JoinServerBrowser() { Analytics::LogEvent("Start_Online_Browse"); }

void FreeDriveLobbyManager::JoinRandomRoom() {
    Log::Debug("_MAPNUMBER: {}", mapNumber_);
    // If no room has this map, `OnJoinRandomFailed` makes one through `MapRoom` with the same
    // property, by which the next player with that choice can find it.
    Network::Client().JoinRandomRoom({{"map", mapNumber_}});
}

void FreeDriveLobbyManager::OnJoinRandomFailed(const std::string&) {
    Log::Debug(" failed to join random game");
    Log::Debug(" Create ROOM");
    // Also reached from matchmaking. Joining or creating copes with a name already in use: two
    // players who both draw 57 meet in "New Room 57" instead of one of them failing.
    Network::Client().JoinOrCreateRoom(RoomName(), MapRoom());
}

void FreeDriveLobbyManager::CreateRoom() {
    RoomOptions options{.maxPlayers = kPlayersInRoom};
    if (!passwordField->Text().empty()) {
        options.properties = {{"password", passwordField->Text()}, {"map", mapNumber_}};
        options.listedKeys = {"password", "scene"};
    }
    Network::Client().JoinOrCreateRoom(RoomName(), options);
}

void FreeDriveLobbyManager::CreateRoomForFriends() {
    std::string name = RoomName();
    RoomOptions options = MapRoom();
    // Kept out of the room list, so friends come in through the friend list, which knows the
    // room's name from their status.
    options.visible = false;
    if (const std::string& password = passwordField->Text(); !password.empty()) {
        options.properties.push_back({"password", password});
        options.listedKeys.emplace_back("password");
        // The form that `RoomLock::Of` takes apart: "Night" with password 42 becomes "1_Night_42".
        // Both sides must change together.
        name = fmt::format("1_{}_{}", name, password);
    }
    Network::Client().CreateRoom(name, options);
}

std::string FreeDriveLobbyManager::RoomName() const {
    const std::string& typed = serverNameField->Text();
    // An empty field draws a new number on each call, so a caller that needs the same name twice
    // must keep it.
    return typed.empty() ? fmt::format("New Room {}", Random().Range(0, kRoomNumbers)) : typed;
}

// Publishing user ids lets `PlayerListItem` add a player as a friend, and listing "map" lets a
// random join filter by it.
RoomOptions FreeDriveLobbyManager::MapRoom() const {
    return {.maxPlayers = kPlayersInRoom,
            .publishUserIds = true,
            .properties = {{"map", mapNumber_}},
            .listedKeys = {"map"}};
}

void FreeDriveLobbyManager::OnCreatedRoom() {
    Log::Debug("Created room for {}", gameplaySceneName);
    ShowLobby(false);
}

void FreeDriveLobbyManager::OnJoinedRoom() {
    status->SetKey("older_lobby.joined");
    Log::Debug("Joined room");
    // The way out of the room stays shown.
    ShowLobby(false);
    // Whoever comes later is added one at a time by `OnPlayerEnteredRoom`, without building the
    // list again.
    if (Network::Client().LobbyName() != kMatchLobby) PlayerListUpdate();
    LoadLevel();
}

void FreeDriveLobbyManager::OnLeftRoom() {
    Log::Debug("Exited room");
    Leave();
}

void FreeDriveLobbyManager::LoadLevel() const {
    // The values in `V` are set before the level is asked for, so that they are in place when the
    // new scene starts.
    V::sceneMode = kOnlineSceneMode;
    if (Network::Client().LobbyName() == kMatchLobby) {
        V::isMatchmaking = true;
        Network::LoadLevel("FreeDrive2");
        return;
    }
    Analytics::LogEvent("Start_Game_Free_Multi");
    // A number outside the table leaves the previous spawn location in place.
    if (mapNumber_ >= 0 && mapNumber_ < std::ssize(kSpawnLocations)) V::spawnLoc = kSpawnLocations[mapNumber_];
    Network::LoadLevel("FreeDrive");
}

void FreeDriveLobbyManager::ExitLobby() {
    Log::Debug("lobby exit btn");
    Log::Debug("lobby exit btn2");
    Leave();
}

void FreeDriveLobbyManager::Leave() {
    // Disabling comes first because the disconnection can raise `OnDisconnected`, which itself
    // calls `Leave`. The object is persistent, so loading the garage would not remove it and it is
    // destroyed by hand.
    SetEnabled(false);
    Network::Disconnect();
    GetObject().Destroy();
    Scene::Load("Garage");
}

void FreeDriveLobbyManager::SetRegion(int index) {
    switchingRegion_ = true;
    // An index outside the table gives an empty code, the same as the first connection in `Start`.
    ConnectToServer(index >= 0 && index < std::ssize(kRegions) ? kRegions[index] : "");
}

void FreeDriveLobbyManager::ChangeNickName() {
    if (nickPanel->Text().empty()) return;
    Network::Client().SetNickname(nickPanel->Text());
    Preferences().Save("ChangedNick", nickPanel->Text());
    // The user id stays the profile's player name, so friends can still find the player. The
    // friend list is stored by nickname, so the next lobby loads the list of the new one.
    ConnectToServer("");
}

void FreeDriveLobbyManager::Chat(const Ref<InputField>& field) {
    // Buffered, so that those who join later receive the earlier lines as well.
    GetObject().Require<NetworkView>().Send(kChatCall, Target::AllBuffered, Network::LocalPlayer().nickname,
                                            field->Text());
    field->SetText("");
}

/// The name that the call carries counts only for a sender who has since left.
void FreeDriveLobbyManager::RPCChat(const std::string& nickName, const std::string& text, const RoomPlayer& sender) {
    // The text comes from another client, so its size is checked before a row is made for it.
    // Sizes are in bytes, not letters.
    if (text.empty() || text.size() > kLongestName || nickName.size() > kLongestName) return;
    const auto& line =
        chatLines_.emplace_back(chatLinesContent->Instantiate(chatLineTemplate))->Require<ChatLineController>();
    const std::string& name = sender.nickname.empty() ? nickName : sender.nickname;
    line.nickNameText->SetText(CutToLength(name, HiddenSettings::maxLengthOfNickname) + " :");
    line.nickNameText->color = kNameColor;
    line.text->SetText(text);
    // Each call adds one line, so removing one is enough: the eleventh line pushes out the first.
    if (chatLines_.size() <= kChatLines) return;
    chatLines_.front()->Destroy();
    chatLines_.pop_front();
}

void FreeDriveLobbyManager::PlayerListOn() {
    PlayerListUpdate();
    PlayerList->SetActive(true);
}

void FreeDriveLobbyManager::PlayerListUpdate() {
    // Emptied first so that a repeated update does not double the rows. Outside a room the list
    // stays empty.
    playerListContent->DestroyChildren();
    if (const RoomState* room = Network::Client().Room()) {
        for (const RoomPlayer& player : room->players) AddPlayerRow(player);
    }
}

void FreeDriveLobbyManager::AddPlayerRow(const RoomPlayer& player) {
    playerListContent->Instantiate(playerRowTemplate).Require<PlayerListItem>().SetUp(player);
}

}  // namespace oncoming
