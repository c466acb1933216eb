// The only loader of car templates and of their art catalogues.
#pragma once

#include "engine/scene/assets.h"
#include "game/core/cars/vehicle_art_data.h"

namespace oncoming::LoadManager {

inline constexpr std::string_view VehicleArtDataPath = "Assets/Data/VehicleData/ArtData/";
inline constexpr std::string_view VehicleBlankPath = "Assets/Resources_moved/VehicleBlanks/";

[[nodiscard]] std::string ArtDataAddress(VehicleName car);
[[nodiscard]] std::string BlankAddress(VehicleName car);
/// Under which the template is created on the network.
[[nodiscard]] inline std::string NetworkPath(VehicleName car) { return "VehicleBlanks/" + NameOf(car); }

/// A failed load gives an empty handle.
Task<AssetHandle<VehicleArtData>> LoadVehicleArtData(VehicleName car);
Task<AssetHandle<Template>> LoadVehicleBlank(VehicleName car);

/// Keeps the asset for one more second, in case the same car is shown again.
Task<> UnloadVehicleArtData(AssetHandle<VehicleArtData> handle);
Task<> UnloadVehicleBlank(AssetHandle<Template> handle);

}  // namespace oncoming::LoadManager
