/*
 * Prepares the lasting game state: the instance that claims the role survives scene changes, loads
 * the cars and connects the player's profile to the upgrade tables.
 */
#include "game/core/game_manager.h"

#include "engine/platform/application.h"
#include "game/core/cars/vehicle_upgrade_pool.h"
#include "game/core/game_analytics.h"
#include "game/core/player/data_base.h"
#include "game/core/single_instance.h"

namespace oncoming {

int GameManager::GetVehiclePower(VehicleName vehicleName) {
    return instance->vehiclePool->Data.at(vehicleName).GetVehiclePerformance().Power();
}

void GameManager::Awake() {
    if (!ClaimInstance(*this)) return;
    Application::targetFrameRate = 60;
    GetObject().MakePersistent();
    vehiclePool->LoadAll();
    PlayerMainData& profile = DataBase::playerMainData;
    // Handles this manager's own table now; the listener below does the same for each table passed
    // when tuning starts.
    profile.GetVehicleUpgradePool(*upgradePool);
    VehicleUpgradePool::onTuningStart.AddListener(&profile, &PlayerMainData::GetVehicleUpgradePool);
}

void GameManager::Start() {
    if (instance == this) GameAnalytics::LogEvent("Enter_The_Game");
}

}  // namespace oncoming
