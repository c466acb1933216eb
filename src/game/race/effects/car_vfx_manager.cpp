/*
 * Plays nitro flames on each car and, for the local player's car, steers the chase camera and the
 * speed lines. Awake records the camera's resting values, and LateUpdate eases the live ones
 * towards targets built on them. Without an active camera nothing is updated, flames included.
 */
#include "game/race/effects/car_vfx_manager.h"

#include "game/race/cars/player_manager.h"
#include "vehicle/camera/chase_camera.h"

namespace oncoming {
namespace {

constexpr float kNitroDistance = 1.25f;  ///< Metres.
constexpr float kNitroWidening = 15;     ///< Degrees.
// Shares of the gap, a second.
constexpr float kNitroPullRate = 7;
constexpr float kSettleRate = 5;

constexpr float kSpeedLinesFrom = 0.7f;
constexpr float kSpeedLinesOverrun = 10;  ///< km/h
constexpr float kMostSpeedLines = 30;

}  // namespace

float SpeedLinesRate(float speed, float maxCarSpeed) {
    if (speed > maxCarSpeed + kSpeedLinesOverrun) return 0;
    // For a top speed of 200 km/h the rate is 0 at 140, 15 at 170 and 30 at 200, then drops to 0
    // above 210.
    return kMostSpeedLines * InverseLerp(kSpeedLinesFrom * maxCarSpeed, maxCarSpeed, speed);
}

void CarVFXManager::Awake() {
    playerManager_ = GetObject().Require<PlayerManager>();
    for (const auto& flame : nitroFxs) flame->Stop();
    // Targets are offsets from these values, not from the camera's current ones; otherwise each
    // frame's offset would add to the last.
    if (const Ref<ChaseCamera> camera = ChaseCamera::active) {
        startCamDistance_ = camera->TPSDistance;
        startCamHeight_ = camera->TPSHeight;
        startCamFOV_ = camera->maximumFieldOfView;
    }
}

void CarVFXManager::LateUpdate() {
    if (!ChaseCamera::active) return;
    const CarController& car = *playerManager_->carController;
    const bool boosting = car.Nitro().IsBoosting();
    for (const auto& flame : nitroFxs) boosting ? flame->Play() : flame->Stop();

    // The camera is shared, so a second car writing to it would fight over its distance and field
    // of view.
    if (!playerManager_->IsLocalPlayer()) return;
    MoveCamera(*ChaseCamera::active, car.Speed(), boosting);
    if (speedLines) speedLines->emissionRate = SpeedLinesRate(car.Speed(), car.limits.speed);
}

void CarVFXManager::MoveCamera(ChaseCamera& camera, float speed, bool boosting) const {
    const float settle = kSettleRate * Time::DeltaTime();
    if (boosting) {
        // The boost target ignores speed, and the height stays where it was when the boost began.
        // At 0.02 s a frame, 7 * 0.02 = 14% of the remaining gap is closed.
        camera.TPSDistance =
            Lerp(camera.TPSDistance, startCamDistance_ + kNitroDistance, kNitroPullRate * Time::DeltaTime());
    } else {
        // At 100 km/h with the default target of 200 the pace is 0.5, so the camera settles 0.5 m
        // further back and 0.35 m lower.
        const float pace = changeCamValuesBySpeed ? Clamp01(speed / targetCarSpeed) : 0;
        camera.TPSDistance = Lerp(camera.TPSDistance, startCamDistance_ + additionalCamDistance * pace, settle);
        camera.TPSHeight = Lerp(camera.TPSHeight, startCamHeight_ + additionalCamHeight * pace, settle);
    }
    // Widening and narrowing share the slower rate, so the view is still easing back after the
    // boost ends.
    camera.maximumFieldOfView = Lerp(camera.maximumFieldOfView, startCamFOV_ + (boosting ? kNitroWidening : 0), settle);
    if (useCameraShake) {
        camera.speedForFullShake = targetCarSpeedForShake;
        camera.maximumShake = boosting ? maxCamShakeWithNos : maxCamShakeWithoutNos;
    }
}

}  // namespace oncoming
