/*
 * Drives the bot by rewriting the car's ownInput each frame from the race progress and the visor's
 * readings. Start hands the car over to those inputs and switches the visor on. The first player's
 * distance to the finish sets the throttle, so the bot's pace depends on that player.
 */
#include "game/race/cars/vehicle_ai.h"

#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/race/cars/player_manager.h"
#include "game/race/cars/vehicle_visor.h"
#include "game/race/scoring/car_and_gamescore.h"

namespace oncoming {
namespace {

constexpr float kLongestLead = 750;  ///< Metres.
constexpr float kNitroBelow = 100;   ///< km/h
/// How much harder it steers away from cars than from walls.
constexpr float kCarAversion = 2;

}  // namespace

float BotThrottle(float playerDistanceToFinish, float botDistanceToFinish) {
    // With the player 1000 m from the finish and the bot 625 m, the lead is 375 m and the throttle
    // 0.5.
    return Clamp01(1 - (playerDistanceToFinish - botDistanceToFinish) / kLongestLead);
}

void VehicleAI::Awake() {
    playerManager_ = GetObject().Require<PlayerManager>();
    // The listener ignores which car crossed, so the first finisher of either side stops the
    // driving.
    GlobalEventsManager::crossFinish.AddListener(this, [this](PlayerManager&) { brake = true; });
}

void VehicleAI::Start() {
    playerManager_->carController->ignoreMainInputs = true;
    playerManager_->vehicleVisor->condition = true;
}

void VehicleAI::Update() {
    CarController& car = *playerManager_->carController;
    const CarAndGamescore& progress = *playerManager_->carAndGamescore;
    // Comes before the return below, so full braking still applies once this driver has stopped.
    if (progress.brake) car.ownInput = {.brake = 1};
    const Ref<PlayerManager> player = GameManager::instance->firstPlayer.playerManager;
    if (brake || progress.brake || !player) return;

    const VehicleVisor& sensor = *playerManager_->vehicleVisor;
    car.ownInput = {
        .throttle = BotThrottle(player->carAndGamescore->distanceToFinish, progress.distanceToFinish),
        .steer = kCarAversion * (sensor.leftSideData - sensor.rightSideData) + sensor.wallLeft - sensor.wallRight,
        .boost = car.Speed() < kNitroBelow ? 1.0f : 0.0f};
}

}  // namespace oncoming
