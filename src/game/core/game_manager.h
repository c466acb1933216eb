// The state of the game that outlives scenes. The menus write it, and the driving scenes read it when they start.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "game/core/cars/vehicle_data_pool.h"
#include "game/core/game_mode.h"

namespace oncoming {

class PlayerManager;
class VehicleUpgradePool;
struct LocationData;

/// One of the two players of a race. It keeps its values until the next race overwrites them.
struct PlayerInfo {
    Ref<PlayerManager> playerManager;
    std::string playerName;
    int playerAvatarIndex = 0;
    std::string userId;  ///< An online opponent's device.
};

class GameManager : public Component {
public:
    static constexpr int kRaceBehaviour = 1;
    static constexpr int kFreeDriveBehaviour = 2;

    static inline PerRun<Ref<GameManager>> instance;
    static inline PerRun<GameType> GamePlayType{GameType::multyplayer};
    static inline PerRun<RaceMode> GameRaceMode{RaceMode::standart};
    /// The driving preset that a driving scene gives its cars.
    static inline PerRun<int> CurrentBehaviour{kRaceBehaviour};
    static inline PerRun<std::string> currentEnemyName{"Nobody"};
    static inline PerRun<Ref<LocationData>> currentLocationData;

    float DistanceToActivate = 70;  ///< m from the own car within which traffic has a live car
    PlayerInfo firstPlayer;
    PlayerInfo secondPlayer;
    std::vector<std::string> regions;
    Injected<VehicleDataPool> vehiclePool{this};
    Injected<VehicleUpgradePool> upgradePool{this};

    /// The figure by which cars are compared and opponents matched.
    [[nodiscard]] static int GetVehiclePower(VehicleName vehicleName);
    static void ChangeTypeOfControllerForVeicles(int index) { CurrentBehaviour = index; }

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool) override { vehiclePool->SaveAll(); }
    void OnApplicationQuit() override { vehiclePool->SaveAll(); }
};

}  // namespace oncoming
