/*
 * Moves the chase camera to a preset's distance and height over half a second, and steps through
 * the presets in a circle.
 */
#include "game/race/cameras/camera_manager_tps.h"

#include "vehicle/camera/chase_camera.h"

namespace oncoming {
namespace {

constexpr float kEaseSeconds = 0.5f;

}  // namespace

void CameraManagerTPS::ChangeCameraSettings(int settingsIndex) {
    // Looked up first, so that an index out of range throws before the current preset or a running
    // move is touched.
    const CustomSettingsTPS& preset = customSettingsTPS.at(static_cast<std::size_t>(settingsIndex));
    currentSettingsIndex_ = settingsIndex;
    const Ref camera = GetObject().Require<ChaseCamera>();
    const auto apply = [camera](Vec2 value) {
        camera->TPSDistance = value.x;
        camera->TPSHeight = value.y;
    };
    // An unfinished move would otherwise go on writing the same two values.
    Tween::CancelAll(*this);
    Tween::Value(*this, Vec2(camera->TPSDistance, camera->TPSHeight), {preset.TPSDistance, preset.TPSHeight},
                 kEaseSeconds, apply)
        .SetEase(Ease::InOutSine);
}

void CameraManagerTPS::ChangeCameraSettings() {
    const int next = currentSettingsIndex_ + 1;
    Log::Debug(">>> {}", next);
    ChangeCameraSettings(next < std::ssize(customSettingsTPS) ? next : 0);
}

}  // namespace oncoming
