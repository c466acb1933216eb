/*
 * Takes a race scene from loading to its start, or back to the menu. SetUp creates the cars;
 * offline it then opens the countdown itself, while online StartRaceCor opens it at a start time
 * sent between the players. The countdown's end raises startRace, which lets the cars move.
 * WaitForOpponent and OnPlayerLeftRoom can call the race off through GiveUp. The flags
 * countdownOpened_, givenUp_ and leaving_ keep these paths, which run side by side across frames,
 * from undoing one another.
 */
#include "game/race/setup/initialize_level.h"

#include "engine/base/failure.h"
#include "game/cloud/database/cloud_manager.h"
#include "game/core/campaign/location_data.h"
#include "game/core/game_analytics.h"
#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/core/player/data_base.h"
#include "game/core/scenes.h"
#include "game/core/startup/loading_screen_controller.h"
#include "game/garage/car/load_manager.h"
#include "game/garage/car/vehicle_garage_blank.h"
#include "game/race/cars/player_manager.h"
#include "game/race/cars/vehicle_ai.h"
#include "game/race/setup/counter_controller_manager.h"
#include "game/ui/shell/upper_panel_controller.h"
#include "services/rooms/scene/network.h"

namespace oncoming {
namespace {

constexpr RemoteCall<std::string, std::uint8_t, std::string> kIdentityCall{"ResiveSeconPlayerName"};
constexpr RemoteCall<float> kStartTimeCall{"InitializeDoneResive"};
constexpr RemoteCall<std::vector<std::uint8_t>> kAssemblyCall{"ResiveVehicleDataAssembly"};

constexpr int kRequiredNumberOfReadyPlayers = 2;
/// Metres to the right of the start point.
constexpr float kRightPlace = 1.8f;
constexpr float kLeftPlace = -1.4f;
constexpr float kStartDelayMs = 3500;
/// Seconds; no honest start time lies further ahead.
constexpr float kLongestStartWait = 5;
/// Seconds for which the player reads why the race is off.
constexpr float kNoticeTime = 3;

bool IsOnline() { return GameManager::GamePlayType == GameType::multyplayer; }

void ShowLoadingScreen(bool show) { LoadingScreenController::activateEvent.Invoke(show, {}); }

}  // namespace

// The subtraction is done in unsigned 32-bit numbers, so it holds across the wrap. For a start of
// 2147484672 and a clock that has wrapped to -2147483624, it gives 1000.
int MillisecondsUntil(float startTime, int now) {
    return static_cast<int>(static_cast<std::uint32_t>(Truncate<std::int64_t>(startTime)) -
                            static_cast<std::uint32_t>(now));
}

void InitializeLevel::Awake() {
    GlobalEventsManager::onLocationLoad.Invoke();
    instance = this;
    // This value and the next are static and may still hold what an earlier race left, so they are
    // set anew for each scene. Outside free drive the cars are held until startRace.
    Vehicles_CanMove = GameManager::GameRaceMode == RaceMode::freeDrive;
    allPlayersAreReady = false;
    VehicleSettings::preset = static_cast<BehaviourPreset>(static_cast<int>(GameManager::CurrentBehaviour));
    UpperPanelController::activateEvent.Invoke(false);

    netView_ = GetObject().Require<NetworkView>();
    netView_->Handle(kIdentityCall, this, &InitializeLevel::ResiveSeconPlayerName);
    netView_->Handle(kStartTimeCall, this, &InitializeLevel::InitializeDoneResive);
    netView_->Handle(kAssemblyCall, this, &InitializeLevel::ResiveVehicleDataAssembly);
    PlayerManager::eventSetForSecondPlayer.AddListener(this, &InitializeLevel::IncreaseNumberOfReadyPlayers);
    GlobalEventsManager::endTrafficLoadMulty.AddListener(this, &InitializeLevel::SendInitializeDone);
    GlobalEventsManager::startRace.AddListener(this, [] { Vehicles_CanMove = true; });
    if (counterControllerManager)
        counterControllerManager->go.AddListener(this, [] { GlobalEventsManager::startRace.Invoke(); });
    SetUp();
}

// The loading screen lifts itself after every load, but a race has nothing to show until its countdown.
void InitializeLevel::OnSceneLoaded(int) {
    if (!countdownOpened_) ShowLoadingScreen(true);
}

// The flag is shared with the vehicle code and outlives this scene; left false by a race that was
// called off, it would hold cars elsewhere.
void InitializeLevel::OnDestroy() { Vehicles_CanMove = true; }

Task<> InitializeLevel::SetUp() {
    // The cars look for the rest of the scene when they wake.
    co_await NextFrame();
    if (IsOnline() &&
        (!Network::InRoom() || std::ssize(Network::Client().Room()->players) < kRequiredNumberOfReadyPlayers)) {
        Log::Warning("There is no opponent to race");
        co_return Abandon();
    }
    // Started before the cars are made, so the time spent loading counts towards the wait.
    if (IsOnline()) opponentWait_ = WaitForOpponent();
    try {
        co_await CreatePlayersLogic();
    } catch (...) {
        ReportFailure(std::current_exception(), "setting up the race");
        co_return Abandon();
    }
    GlobalEventsManager::startLevel.Invoke();
    if (!IsOnline()) OpenCountdown();
    GlobalEventsManager::avatarLoad.Invoke();
}

// The second place lies on the left because its factor is negative; the two are 3.2 m apart if the
// start point is not scaled.
std::array<Vec3, 2> InitializeLevel::CreatePos() const {
    return {instPoint->TransformPoint(kRight * kRightPlace), instPoint->TransformPoint(kRight * kLeftPlace)};
}

Task<> InitializeLevel::CreatePlayersLogic() {
    const auto [right, left] = CreatePos();
    switch (GameManager::GamePlayType) {
        case GameType::multyplayer:
            // The master takes the left place and the other player the right, so the two need no
            // message to settle it.
            co_await CreatePlayer(Network::IsMaster() ? left : right, true);
            SendMyName();
            GameAnalytics::LogEvent("Location_" + Scene::ActiveName() + "_Loaded_Multyplayer");
            break;
        case GameType::gameWithBot:
            co_await CreatePlayer(right, false);
            co_await CreateBot(left);
            GameAnalytics::LogEvent("Location_" + Scene::ActiveName() + "_Loaded_Singleplayer");
            break;
        case GameType::singlePlayer:
            if (instSinglePlayer) co_await CreatePlayer(instPoint->Position(), false);
            break;
    }
}

Task<> InitializeLevel::CreatePlayer(Vec3 position, bool networkCreate) {
    const Ref<PlayerManager> car =
        co_await CreateVehicle(DataBase::playerMainData.choosedVehicle.Value(), position, networkCreate);
    // The assembly is awaited before the car is announced, so listeners to
    // eventFirstPlayerDataIsSet meet a car already built.
    co_await car->GetObject().Require<VehicleGarageBlank>().InitDefaultAssembly();
    SetMyFirstPlayerData(*car);
}

Task<> InitializeLevel::CreateBot(Vec3 position) {
    const EnemyData* current = GameManager::currentLocationData->GetCurrentEnemy();
    // Caught in SetUp, which logs it and abandons the race.
    if (!current) throw std::logic_error("the location has no enemy " + GameManager::currentEnemyName);
    // A copy, because the coroutine suspends below and the pointer may not hold until it resumes.
    const EnemyData enemy = *current;
    PlayerInfo& opponent = GameManager::instance->secondPlayer;
    opponent.playerName = enemy.enemyCardItem.name;
    opponent.playerAvatarIndex = enemy.enemyCardItem.avatarIndex;

    const Ref<PlayerManager> bot = co_await CreateVehicle(enemy.vehicleData.vehicleDataKey, position, false);
    bot->GetObject().tag = Tags::kBot;
    bot->netView->SetMineOffline(false);
    bot->controllerAI->SetEnabled(true);
    bot->carController->externalController = true;
    bot->GetObject().Require<VehicleGarageBlank>().CreateAssembly(enemy.vehicleData);
}

Task<Ref<PlayerManager>> InitializeLevel::CreateVehicle(VehicleName vehicleName, Vec3 position, bool networkCreate) {
    const AssetHandle<Template> blank = co_await LoadManager::LoadVehicleBlank(vehicleName);
    const Quat rotation = instPoint->Rotation();
    const Object& car = networkCreate ? Network::Instantiate(LoadManager::NetworkPath(vehicleName), position, rotation)
                                      : Scene::Root().Instantiate(*blank, position, rotation);
    co_return car.Require<PlayerManager>();
}

void InitializeLevel::SetMyFirstPlayerData(PlayerManager& playerManager) {
    PlayerInfo& player = GameManager::instance->firstPlayer;
    player.playerManager = playerManager;
    player.playerName = DataBase::playerMainData.playerName.Value();
    player.playerAvatarIndex = DataBase::playerMainData.avatarIndex.Value();
    eventFirstPlayerDataIsSet.Invoke();
    IncreaseNumberOfReadyPlayers();
}

// The own car counts through SetMyFirstPlayerData and the second through eventSetForSecondPlayer.
// Testing for exactly two raises the event once, and a third call changes nothing but the counter.
void InitializeLevel::IncreaseNumberOfReadyPlayers() {
    if (++numberOfReadyPlayers_ != kRequiredNumberOfReadyPlayers) return;
    allPlayersAreReady = true;
    eventAllPlayersAreReady.Invoke();
}

void InitializeLevel::SendMyName() {
    const auto avatar = static_cast<std::uint8_t>(DataBase::playerMainData.avatarIndex.Value());
    netView_->Send(kIdentityCall, Target::Others, Network::LocalPlayer().nickname, avatar,
                   CloudManager::instance->UserId());
}

void InitializeLevel::ResiveSeconPlayerName(std::string playerName, std::uint8_t avatarIndex, std::string userId) {
    // The first identity received stands, and later ones are dropped. The mode is tested first, so
    // an offline call does not use up the flag.
    if (!IsOnline() || std::exchange(knowsOpponent_, true)) return;
    PlayerInfo& opponent = GameManager::instance->secondPlayer;
    opponent.playerName = std::move(playerName);
    opponent.playerAvatarIndex = avatarIndex;
    opponent.userId = std::move(userId);
    GlobalEventsManager::endPlayerLoadData.Invoke();
}

void InitializeLevel::SendVehicleDataAssembly(std::span<const VehicleAssemblyDataItem> assemblyData, Color bodyColor,
                                              Color wheelColor) {
    netView_->Send(kAssemblyCall, Target::Others,
                   Extensions::AssemlyDataToByteArray(assemblyData, bodyColor, wheelColor));
}

Task<> InitializeLevel::ResiveVehicleDataAssembly(std::vector<std::uint8_t> assembly) {
    const Ref<PlayerManager> opponent = GameManager::instance->secondPlayer.playerManager;
    if (!IsOnline() || !opponent) co_return;
    const DecodedAssembly look = Extensions::ByteArrayToAssemblyData(assembly);
    const Ref<VehicleGarageBlank> car = opponent->GetObject().Require<VehicleGarageBlank>();
    const AssetHandle<VehicleArtData> art = co_await LoadManager::LoadVehicleArtData(car->vehicleName);
    // The car may have been destroyed while its art was loading.
    if (!car) co_return;
    car->CreateMyAssemly(look.items, *art);
    car->PaintThisVehicle(look.bodyColor);
    car->PaintWheels(look.wheelColor);
}

// With a server time of 100000 the start is 103500, which leaves the message 3.5 seconds to
// arrive. The sender waits for the same moment as the receivers.
void InitializeLevel::SendInitializeDone() {
    const float startTime = static_cast<float>(Network::ServerTime()) + kStartDelayMs;
    netView_->Send(kStartTimeCall, Target::Others, startTime);
    Log::Debug("SendInitializeDone = {}", startTime);
    startCheck_ = StartRaceCor(startTime);
}

void InitializeLevel::InitializeDoneResive(float startTime) {
    Log::Debug("InitializeDoneResive = {}", startTime);
    // The master drops its own start time for the one received, and the other player ignores what
    // it receives, so both follow the same time. Once the countdown is open, a late message must
    // not open it again.
    if (!IsOnline() || !Network::IsMaster() || countdownOpened_) return;
    startCheck_.Cancel();
    startCheck_ = StartRaceCor(startTime);
}

Routine InitializeLevel::StartRaceCor(float startTime) {
    // Measured on the local clock, this bounds the wait whatever startTime says: a start 60
    // seconds ahead opens the countdown after 5. A start already past opens it at once.
    const double latest = Time::Now() + kLongestStartWait;
    while (MillisecondsUntil(startTime, Network::ServerTime()) > 0 && Time::Now() < latest) co_await NextFrame();
    if (!leaving_) OpenCountdown();
}

Routine InitializeLevel::WaitForOpponent() {
    const double latest = Time::Now() + longestOpponentWait;
    while (!countdownOpened_ && Time::Now() < latest) co_await NextFrame();
    // The loop also ends when the countdown has opened, and another path may have given up or left
    // in the meantime, so the flags decide whether there is still something to report.
    if (countdownOpened_ || leaving_ || givenUp_) co_return;
    Log::Warning("The opponent has not come to the start");
    giveUp_ = GiveUp("race.opponent_missing");
}

Routine InitializeLevel::GiveUp(std::string noticeKey) {
    // Set before anything else, as OpenCountdown checks it: a start that comes during the notice
    // is refused.
    givenUp_ = true;
    startCheck_.Cancel();
    // The start is not given under the notice.
    if (countdownOpened_ && counterControllerManager) counterControllerManager->GetObject().SetActive(false);
    ShowLoadingScreen(true);
    LoadingScreenController::noticeEvent.Invoke(noticeKey);
    co_await Delay(kNoticeTime);
    Abandon();
}

void InitializeLevel::OpenCountdown() {
    if (givenUp_) return;
    // Setting this ends WaitForOpponent and makes InitializeDoneResive ignore further start times.
    countdownOpened_ = true;
    ShowLoadingScreen(false);
    if (counterControllerManager) {
        counterControllerManager->Begin();
    } else {
        GlobalEventsManager::startRace.Invoke();
    }
}

// Vehicles_CanMove marks the start: a departure during the countdown still calls the race off, one
// after it does not.
void InitializeLevel::OnPlayerLeftRoom(const RoomPlayer& player) {
    if (!IsOnline() || Vehicles_CanMove || givenUp_ || leaving_) return;
    Log::Info("The opponent {} has left before the start: the race is called off", player.actorNumber);
    giveUp_ = GiveUp("race.opponent_left");
}

void InitializeLevel::Abandon() {
    raceAbandoned.Invoke();
    LeaveRoom();
}

// OnDisconnected loads the menu too; whichever call comes first sets leaving_, and the other does
// nothing.
void InitializeLevel::LeaveRoom() {
    Network::Disconnect();
    LoadMenu();
}

void InitializeLevel::LoadMenu() {
    if (std::exchange(leaving_, true)) return;
    ShowLoadingScreen(true);
    LoadMenuScene();
}

}  // namespace oncoming
