/*
 * Steers a bot's car by writing its transform directly, and does nothing for cars with a human
 * driver. Each physics step reads the driver's steer once into steer_, then turns the heading and
 * shifts the car sideways with that same value. Brake and ReturnOriginalRot are for callers
 * outside that loop.
 */
#include "game/race/cars/player_vehicel_movement_controller.h"

#include "game/core/settings/game_settings.h"
#include "game/race/cars/player_manager.h"
#include "game/race/scoring/car_and_gamescore.h"

namespace oncoming {
namespace {

constexpr float kSpeedKeptEachStep = 0.989f;

}  // namespace

void PlayerVehicelMovementController::Awake() { playerManager_ = GetObject().Require<PlayerManager>(); }

void PlayerVehicelMovementController::FixedUpdate() {
    if (!GameSettings::instance || !VehicleSettings::mayMove || !playerManager_->IsBot()) return;
    steer_ = playerManager_->carController->Input().steer;
    RotateGO(GameSettings::instance->turningSensitivity);
    MoveX(GameSettings::instance->turningSensitivity);
}

Quat PlayerVehicelMovementController::CalcRoadDirectRotation() const {
    const Vec3 road = playerManager_->carAndGamescore->directionOfRoad;
    // atan2(x, z) gives 0 for a road along +z and 90 degrees along +x. With the road along +x,
    // steer 0.5 and rotateYAngle 10, the heading is 95 degrees.
    return Euler(0, std::atan2(road.x, road.z) * kRadToDeg + steer_ * rotateYAngle, 0);
}

void PlayerVehicelMovementController::RotateGO(float sensitivity) {
    // Only the heading is turned: levelling the car as well would dig its nose into every hill.
    Object& car = GetObject();
    const float error = DeltaAngle(car.EulerAngles().y, ToEuler(CalcRoadDirectRotation()).y);
    // Clamping the share to 1 keeps a long step from overshooting the target. With speed 5,
    // sensitivity 1 and a 0.02 s step, a tenth of the error is closed.
    car.SetRotation(AngleAxis(error * Clamp01(Time::DeltaTime() * rotationSpeed * sensitivity), kUp) * car.Rotation());
}

void PlayerVehicelMovementController::MoveX(float sensitivity) {
    Object& car = GetObject();
    car.SetPosition(car.Position() + car.Right() * steer_ * horizontalSensetivity * Time::DeltaTime() * sensitivity);
}

// The loss compounds with each call: after 100 calls about a third of the speed is left.
void PlayerVehicelMovementController::Brake() { playerManager_->carController->Body().velocity *= kSpeedKeptEachStep; }

// Snaps in one go and also levels pitch and roll, unlike RotateGO.
void PlayerVehicelMovementController::ReturnOriginalRot() { GetObject().SetRotation(CalcRoadDirectRotation()); }

}  // namespace oncoming
