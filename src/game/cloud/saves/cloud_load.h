// The steps of a restore: each asks one cloud function and writes its reply into the player's stores.
#pragma once

#include "engine/base/json.h"
#include "engine/base/task.h"
#include "game/core/cars/vehicle_data_pool.h"

namespace oncoming::CloudLoad {

// A failed call or a value of the wrong kind throws. What a reply lacks stays as it is; what is unknown is logged.

Task<> LoadPlayerAchievements();
/// A player who has no name in the cloud takes the account's.
Task<> LoadPlayerMainData(std::string displayName);
Task<> LoadPlayerStatistics();
Task<> LoadAllVehicles(Ref<VehicleDataPool> pool);
Task<> LoadVehicleByName(Ref<VehicleDataPool> pool, VehicleName vehicleName);

// What they do with the replies.

void ApplyAchievements(const Json& reply);
void ApplyMainData(const Json& reply, const std::string& displayName);
void ApplyStatistics(const Json& reply);
void ApplyVehicles(VehicleDataPool& pool, const Json& reply);
/// Makes the car the player's, with the purchases and looks of its cloud document.
void ConvertJsonToPlayerVehicleInfo(VehicleDataPool& pool, VehicleName vehicleName, std::string_view text);

}  // namespace oncoming::CloudLoad
