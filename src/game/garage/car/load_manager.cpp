/*
 * Builds asset addresses from a car's name and loads from them; both unload calls share one
 * coroutine that holds the handle through a delay before releasing it.
 */
#include "game/garage/car/load_manager.h"

#include "engine/base/scheduler.h"

namespace oncoming {
namespace {

template <class T>
Task<> ReleaseLater(AssetHandle<T> handle) {
    // The handle is a by-value parameter, so it lives in the coroutine's frame and outlasts the
    // caller's variable during the wait.
    co_await Delay(1);
    handle.Release();
}

}  // namespace

std::string LoadManager::ArtDataAddress(VehicleName car) { return fmt::format("{}{}.data", VehicleArtDataPath, car); }

std::string LoadManager::BlankAddress(VehicleName car) { return fmt::format("{}{}.template", VehicleBlankPath, car); }

Task<AssetHandle<VehicleArtData>> LoadManager::LoadVehicleArtData(VehicleName car) {
    return Assets::Load<VehicleArtData>(ArtDataAddress(car));
}

Task<AssetHandle<Template>> LoadManager::LoadVehicleBlank(VehicleName car) {
    return Assets::Load<Template>(BlankAddress(car));
}

Task<> LoadManager::UnloadVehicleArtData(AssetHandle<VehicleArtData> handle) { return ReleaseLater(std::move(handle)); }

Task<> LoadManager::UnloadVehicleBlank(AssetHandle<Template> handle) { return ReleaseLater(std::move(handle)); }

}  // namespace oncoming
