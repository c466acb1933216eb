// Sets a race up: makes the two cars, tells the players who is who, starts them together, and leads back to the menu.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "game/core/cars/vehicle_data.h"
#include "services/rooms/scene/network_behaviour.h"
#include "services/rooms/scene/network_view.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {

class CounterControllerManager;
class PlayerManager;

/// Milliseconds from `now` until `startTime` on the shared clock, which wraps round; 0 or less once it has come.
[[nodiscard]] int MillisecondsUntil(float startTime, int now);

/// A set-up that fails is logged and loads the menu.
class InitializeLevel : public NetworkBehaviour {
public:
    static inline PerRun<Ref<InitializeLevel>> instance;
    /// Whether race cars and traffic may move.
    static inline bool& Vehicles_CanMove = VehicleSettings::mayMove;
    /// Both cars of this race exist.
    static inline PerRun<bool> allPlayersAreReady{false};
    static inline PerRun<Event<>> eventFirstPlayerDataIsSet;
    static inline PerRun<Event<>> eventAllPlayersAreReady;
    /// The race is given up before its start, through no fault of this player's.
    static inline PerRun<Event<>> raceAbandoned;
    /// Seconds that an online race waits for its opponent to load and be ready, before it tells the player and goes
    /// back to the menu.
    static inline PerRun<float> longestOpponentWait{30};

    Ref<Object> instPoint;
    /// Optional offline; without it the race starts at once.
    Ref<CounterControllerManager> counterControllerManager;
    bool instSinglePlayer = true;

    /// Leaves the room, if there is one, and loads the menu.
    void LeaveRoom();
    void Abandon();

    /// The older way to show the others one's body kit and colours; the car's own stream now carries them.
    void SendVehicleDataAssembly(std::span<const VehicleAssemblyDataItem> assemblyData, Color bodyColor,
                                 Color wheelColor);
    Task<> ResiveVehicleDataAssembly(std::vector<std::uint8_t> assembly);

    void OnLeftRoom() override { countdownOpened_ ? LoadMenu() : Abandon(); }
    void OnDisconnected() override { LoadMenu(); }
    void OnPlayerLeftRoom(const RoomPlayer& player) override;

private:
    void Awake() override;
    void OnSceneLoaded(int buildIndex) override;
    void OnDestroy() override;

    Task<> SetUp();
    /// The places on the grid: right, then left.
    [[nodiscard]] std::array<Vec3, 2> CreatePos() const;
    Task<> CreatePlayersLogic();
    Task<> CreatePlayer(Vec3 position, bool networkCreate);
    Task<> CreateBot(Vec3 position);
    Task<Ref<PlayerManager>> CreateVehicle(VehicleName vehicleName, Vec3 position, bool networkCreate);
    void SetMyFirstPlayerData(PlayerManager& playerManager);
    void IncreaseNumberOfReadyPlayers();

    void SendMyName();
    void ResiveSeconPlayerName(std::string playerName, std::uint8_t avatarIndex, std::string userId);
    void SendInitializeDone();
    void InitializeDoneResive(float startTime);
    Routine StartRaceCor(float startTime);
    Routine WaitForOpponent();
    /// Says why on the loading screen, and then leaves for the menu.
    Routine GiveUp(std::string noticeKey);
    void OpenCountdown();
    void LoadMenu();

    Ref<NetworkView> netView_;
    Routine startCheck_;
    Routine opponentWait_;
    Routine giveUp_;
    int numberOfReadyPlayers_ = 0;
    bool countdownOpened_ = false;
    bool knowsOpponent_ = false;
    bool leaving_ = false;
    bool givenUp_ = false;
};

}  // namespace oncoming
