/*
 * Carries a search for an opponent from the lobby into the race scene. `StartGame` looks in two
 * ways at once, by a delayed random join and by reading the room lists, and both lead to a room
 * that is joined or newly made. There the players swap avatars, and the arrival of the other's
 * data starts the load; a bot can take that place after a wait. The callbacks share `search_`, and
 * the steps that carry a search on check it first, so late network events cannot revive a search
 * that was cancelled or has found somebody.
 */
#include "game/online/lobby/lobby_manager.h"

#include "engine/base/random.h"
#include "game/core/extensions.h"
#include "game/core/game_analytics.h"
#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/core/player/data_base.h"
#include "game/core/scenes.h"
#include "game/core/startup/loading_screen_controller.h"
#include "game/ui/settings/ui_settings_controller.h"
#include "game/ui/shell/main_back_btn_controller.h"
#include "game/ui/shell/upper_panel_controller.h"

namespace oncoming {
namespace {

constexpr RemoteCall<std::uint8_t> kPlayerDataCall{"ResivePlayerData"};

constexpr int kPlayersInRace = 2;
constexpr int kListsToCollect = 5;
constexpr float kShortestJoinDelay = 0.15f;
constexpr float kLongestJoinDelay = 2.15f;
constexpr int kBotAvatars = 15;
constexpr float kBotIntroSeconds = 1;
constexpr std::array kRaceScenes{Scenes::LocationPerformanceTest, Scenes::LocationPerformanceTestDesert};

int OwnPower() { return GameManager::GetVehiclePower(DataBase::playerMainData.choosedVehicle.Value()); }

// A listing without `race` is dropped like one where it is false, because an empty optional also
// differs from true.
std::optional<RaceRoom> AsRaceRoom(const RoomListing& room) {
    const auto location = FindProperty<int>(room.properties, "location");
    const auto power = FindProperty<int>(room.properties, "power");
    if (!location || !power || FindProperty<bool>(room.properties, "race") != true) return std::nullopt;
    return RaceRoom{room.name, *location, *power};
}

void ChooseFirstEnemy() {
    const auto& enemies = GameManager::currentLocationData->enemyData;
    if (!enemies.empty()) GameManager::currentEnemyName = enemies.begin()->first;
}

}  // namespace

// Compares absolute gaps in power: for a power of 300, rooms of 270 and 320 give 30 and 20, so the
// second wins. The strict comparison keeps the first of equals. The result points into `rooms` and
// lives no longer than that storage.
const RaceRoom* NearestInPower(std::span<const RaceRoom> rooms, int location, int power) {
    // Widened to 64 bits before subtracting, so that two distant ints cannot overflow.
    const auto gap = [power](const RaceRoom& room) { return std::abs(std::int64_t{room.power} - power); };
    const RaceRoom* nearest = nullptr;
    for (const RaceRoom& room : rooms) {
        if (room.location == location && (!nearest || gap(room) < gap(*nearest))) nearest = &room;
    }
    return nearest;
}

void LobbyManager::Awake() {
    GetObject().Require<NetworkView>().Handle(kPlayerDataCall, this, &LobbyManager::ResivePlayerData);
    GlobalEventsManager::onMainMenuLoad.Invoke();
}

void LobbyManager::Start() {
    UISettingsController::Get().LockRegion(false);
    if (const std::string region = LobbyConnection::TakeRefusedRegion(); !region.empty()) {
        lobbyUIController->ShowRegionRefused(region);
    }
}

void LobbyManager::ActivateLobbyUIMainPanel(bool show) {
    Extensions::SetActiveAlpha(lobbyUIController->mainCanvasGroup, show);
}

void LobbyManager::ActivateLobbyUIPanel(bool show) { Extensions::SetActiveAlpha(lobbyUIController->canvasGroup, show); }

void LobbyManager::OnConnectedToMaster() {
    // False means that the connection is leaving for another region, so the panel and the back
    // step wait for the next connect.
    if (!connection_.OnConnectedToMaster(attemptToConnect)) return;
    _OnConnectedToServer.Invoke();
    ActivateLobbyUIMainPanel(true);
    MainBackBTNController::AddNewPanel(this, [this] { mainMenuUIController->Disconnect(); });
}

void LobbyManager::OnDisconnected() {
    // `justDisconnect` is tested first: a disconnect made for a bot race must not bring the menu
    // back.
    if (!justDisconnect && !connection_.OnDisconnected()) LoadMenuScene();
    attemptToConnect = false;
}

void LobbyManager::OnJoinedLobby() {
    _OnJoinedLobby.Invoke();
    Log::Debug("Entered to lobby");
    LoadingScreenController::activateEvent.Invoke(false, {});
}

void LobbyManager::StartGame(int map) {
    if (search_ != Search::None) return;
    MapNumber = map;
    search_ = Search::Looking;
    randomJoin_ = JoinRandomSoon();
    lobbyUIController->Initialize();
    ActivateLobbyUIPanel(true);
    MainBackBTNController::AddNewPanel(this, [this] { CancelSearch(); });
}

Routine LobbyManager::JoinRandomSoon() {
    // A random wait of 0.15 to 2.15 s makes it less likely that two players who start together
    // both ask before either has a room.
    co_await Delay(Random().Range(kShortestJoinDelay, kLongestJoinDelay));
    Network::Client().JoinRandomRoom(WantedProperties());
}

void LobbyManager::CancelSearch() {
    // Cleared before leaving, so that a callback still on its way finds no search to continue.
    search_ = Search::None;
    randomJoin_.Cancel();
    Network::Client().LeaveRoom();
    lobbyUIController->ActivateGameWithBotPanel(false);
    ActivateLobbyUIPanel(false);
}

void LobbyManager::OnRoomListUpdate(const std::vector<RoomListing>& rooms) {
    if (search_ != Search::Looking) return;
    // The first five updates only gather rooms, taking the counter from 0 to 5. The sixth chooses
    // among those gathered, and its own rooms are not read.
    if (updateRoom_ < kListsToCollect) {
        ++updateRoom_;
        for (const RoomListing& room : rooms) {
            if (const auto race = AsRaceRoom(room)) neededRooms_.push_back(*race);
        }
        return;
    }
    Log::Debug("Room count = {}", neededRooms_.size());
    if (const RaceRoom* nearest = NearestInPower(neededRooms_, MapNumber, OwnPower())) {
        search_ = Search::Waiting;
        Network::Client().JoinRoom(nearest->name);
    } else {
        CreateRoom();
        Log::Debug("Нужных комнат нет (((");
    }
}

/// Two players who found nothing in the same moment would otherwise wait for ever, each in a room of their own.
void LobbyManager::CreateRoom() {
    // Reached when the random join fails, when the chosen room cannot be joined and when no listed
    // room fits, so one search may come here more than once.
    if (!IsSearching() || Network::InRoom()) return;
    search_ = Search::Waiting;
    RoomOptions options{.maxPlayers = kPlayersInRace,
                        .publishUserIds = true,
                        .properties = WantedProperties(),
                        .listedKeys = {"location", "race", "power"}};
    // Only the new room carries the power. The filter passed below leaves it out, so a room of any
    // power will do, while the listed key lets `AsRaceRoom` read it on other devices.
    options.properties.push_back({"power", OwnPower()});
    Network::Client().JoinRandomOrCreateRoom(
        WantedProperties(), fmt::format("RoomForMap{}_Server_0_{}", MapNumber, RandomRoomNumber()), options);
    Log::Debug("Create Room, Max Players = {}  Map index = {} Vehicle power = {}", kPlayersInRace, MapNumber,
               OwnPower());
}

void LobbyManager::OnJoinedRoom() {
    // A search that was given up has already asked to leave again.
    if (!IsSearching() || FindProperty<int>(Network::Client().Room()->options.properties, "location") != MapNumber)
        return;
    search_ = Search::Waiting;
    // A random join still waiting out its delay must not fire from inside a room.
    randomJoin_.Cancel();
    Log::Debug("Join room");
    _OnJoinedRoom.Invoke();
    SendMyData();
}

void LobbyManager::OnPlayerEnteredRoom(const RoomPlayer& player) {
    Log::Debug("Игрок {} присоединился к комнате", player.nickname);
    // Whoever was here first had nobody to send to on joining, so the data goes out again for the
    // newcomer.
    SendMyData();
}

void LobbyManager::SendMyData() {
    if (!IsSearching()) return;
    const auto avatarIndex = static_cast<std::uint8_t>(DataBase::playerMainData.avatarIndex.Value());
    GetObject().Require<NetworkView>().Send(kPlayerDataCall, Target::Others, avatarIndex);
}

void LobbyManager::ResivePlayerData(std::uint8_t avatarIndex, const RoomPlayer& sender) {
    // Repeated data finds the state at `Found` and cannot start a second load.
    if (search_ != Search::Waiting) return;
    Log::Debug("Получил данные противника ! = {}", sender.nickname);
    ShowOpponent(avatarIndex, sender.nickname);
    LoadLevel();
}

/// From here on there is no way back.
void LobbyManager::ShowOpponent(int avatarIndex, const std::string& name) {
    search_ = Search::Found;
    MainBackBTNController::ClearQueue();
    MainBackBTNController::activateBackBtn.Invoke(false);
    lobbyUIController->FoundedPlayer(avatarIndex, name);
}

/// The race scene shows nothing worth seeing until its countdown, so the load begins under a full cover. Until
/// then the opponent is still in the menu too: whatever it sends from the race comes after its own cover and load.
void LobbyManager::LoadLevel() {
    Network::Client().SetRoomOpen(false);
    // The capture calls `GetSceneName` now, not when the cover is up. That call also sets the
    // current location, which `ChooseFirstEnemy` reads below.
    LoadingScreenController::activateEvent.Invoke(true, [scene = GetSceneName()] {
        UpperPanelController::activateEvent.Invoke(false);
        Network::LoadLevel(scene);
    });
    GameManager::ChangeTypeOfControllerForVeicles(GameManager::kRaceBehaviour);
    ChooseFirstEnemy();
    GameAnalytics::LogEvent(fmt::format("Start_Online_Race_Location_{}", MapNumber));
}

std::string LobbyManager::GetSceneName() {
    GameManager::currentLocationData = locations->locations.at(MapNumber);
    return MapNumber < std::ssize(kRaceScenes) ? NameOf(kRaceScenes[MapNumber]) : "Null";
}

void LobbyManager::StartGameWithBot() {
    GameManager::GamePlayType = GameType::gameWithBot;
    GameManager::GameRaceMode = RaceMode::standart;
    const std::string scene = GetSceneName();
    if (!GameManager::currentLocationData->GetCurrentEnemy()) ChooseFirstEnemy();
    LoadingScreenController::activateEvent.Invoke(true, [scene, map = MapNumber] {
        Log::Debug("Загружаю сцену !!! {}", map);
        Scene::Load(scene);
    });
    Network::Client().SetRoomVisible(false);
    Network::Client().SetRoomOpen(false);
}

Routine LobbyManager::WaitForStartGameWithBot(float seconds) {
    co_await Delay(seconds);
    // The wait may have outlived the search, so the state is read afresh: cancelled, already
    // matched, or sharing a room with somebody all mean no bot.
    if (!IsSearching() || (Network::InRoom() && Network::Client().Room()->players.size() > 1)) co_return;
    justDisconnect = true;
    Network::Disconnect();
    ShowOpponent(Random().Range(0, kBotAvatars), Localization::Get("online.bot"));
    co_await Delay(kBotIntroSeconds);
    StartGameWithBot();
}

}  // namespace oncoming
