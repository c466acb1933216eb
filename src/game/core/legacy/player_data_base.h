// The player's record as an earlier version kept it, in a JSON file, and where that version kept each car's files.
#pragma once

#include "game/core/cars/vehicle_enums.h"
#include "game/core/local_files.h"

namespace oncoming {

struct PlayerData {
    std::vector<VehicleName> AvailableCars;
    VehicleName playerChoosedVehicle{};
    std::string playerName = "Player0";
    int avatarIndex = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerData, (), (AvailableCars, playerChoosedVehicle, playerName, avatarIndex))

struct PlayerDataBase {
    PlayerData playerData;

    void Save() const { Extensions::Save(playerData, "PlayerDataBase"); }
    void Load() { playerData = Extensions::Load(playerData, "PlayerDataBase"); }
};

namespace DirectoryHelper {

[[nodiscard]] inline std::string GetCarInfoPath(const std::string& id) { return "cars/" + id + "/mainData"; }
[[nodiscard]] inline std::string GetCarVinylsPath(const std::string& id) { return "cars/" + id + "/carVinyls"; }
[[nodiscard]] inline std::string GetWindowVinylsPath(const std::string& id) { return "cars/" + id + "/windowVinyls"; }
[[nodiscard]] inline std::string GetPlateVinylsPath(const std::string& plateId) { return "plates/" + plateId; }

}  // namespace DirectoryHelper
}  // namespace oncoming
