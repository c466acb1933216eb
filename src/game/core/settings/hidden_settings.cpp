/*
 * Carries the camera mode from one run to the next, loading it into VehicleSettings at the start
 * and saving each change it is told of.
 */
#include "game/core/settings/hidden_settings.h"

#include "engine/storage/storage.h"
#include "game/core/single_instance.h"

namespace oncoming {
namespace {

constexpr char es_cameraMode[] = "dravoCameraMode";

}  // namespace

void HiddenSettings::Awake() {
    if (!ClaimInstance(*this)) return;
    VehicleSettings::cameraMode = Saves().Load(es_cameraMode, CameraMode::TPS);
    Log::Debug("HiddenSettings: GetSettings(): cameraMode={}", static_cast<CameraMode>(VehicleSettings::cameraMode));
    // Added after the load, so only later changes are saved.
    VehicleSettings::cameraModeChanged.AddListener(this, &HiddenSettings::SetCameraMode);
}

void HiddenSettings::SetCameraMode(CameraMode newCameraMode) {
    // Stored as a number, so renumbering CameraMode would change what saved values mean.
    Saves().Save(es_cameraMode, static_cast<int>(newCameraMode));
    Log::Debug("HiddenSettings: SetCameraMode(): cameraMode={}", newCameraMode);
}

}  // namespace oncoming
