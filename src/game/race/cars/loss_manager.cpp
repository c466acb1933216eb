/*
 * Handles a race car's crash and its return to the road. `PlayerColided` starts the camera lurch
 * and the fade to grey, then hands over to `PlayerFindwaypointToRebrith`, which moves the car at
 * once and gives back camera, controls and colour after a wait. The button, the crash and the
 * check for strays all go through `BackOnRoad`, so each of them leaves the car a ghost for a
 * while. The routines run across frames, so they test their car again after waiting.
 */
#include "game/race/cars/loss_manager.h"

#include "engine/physics/casts.h"
#include "engine/render/post_processing.h"
#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/race/cars/player_manager.h"
#include "game/race/cars/player_vehicel_movement_controller.h"
#include "game/race/scoring/car_and_gamescore.h"
#include "game/race/traffic/traffic_move_manager.h"
#include "vehicle/camera/chase_camera.h"

namespace oncoming {
namespace {

// Seconds.
constexpr float kGhostTime = 4;
constexpr float kColourReturn = 0.25f;
constexpr float kPauseAfterLurch = 0.05f;

constexpr float kLurchPerKmh = 0.3f;  ///< Metres.
constexpr float kDropHeight = 0.5f;   ///< Metres.
constexpr float kGrey = -100;
constexpr float kCrawlKmh = 10;

constexpr float kStrayCheckSeconds = 0.5f;
// Metres from the nearest waypoint, and below it.
constexpr float kStrayDistance = 25;
constexpr float kStrayDepth = 3;

bool IsAmongTraffic(const Object& car) {
    const auto& box = car.Require<BoxCollider>();
    // The search reaches half the box's length from its centre: 2 m for a car 4 m long.
    return !Physics::CollidersNear(car.TransformPoint(box.Center()), box.Size().z / 2, MaskOf(Layers::Traffic)).empty();
}

bool HasStrayed(const Object& car) {
    const Waypoint* nearest = FindClosestWaypoint(TrafficMoveManager::instance->AllWaypoints(), car.Position());
    if (!nearest) return false;
    const Vec3 away = car.Position() - nearest->position;
    // Depth has its own, tighter limit: a car 10 m to the side and 4 m below its waypoint is only
    // about 10.8 m away, yet has strayed. The same offset upwards has not.
    return glm::length(away) > kStrayDistance || away.y < -kStrayDepth;
}

}  // namespace

void LossManager::Awake() {
    Instance = this;
    if (!backToRoadBtn) return;
    backToRoadBtn->onClick.AddListener(this, [this] { BackOnRoad(GameManager::instance->firstPlayer.playerManager); });
}

// The grading outlives the scene, which may end in the middle of a crash.
void LossManager::OnDestroy() { PostProcessing::Current().colorAdjustments.saturation = 0; }

HitKind LossManager::Classify(float impulse) const {
    // Both limits are exclusive. With 30 and 70, a hit of 30 is a scratch, 70 is still a collision
    // and 71 is a crash.
    if (impulse > colidedForce) return HitKind::Crash;
    return impulse > colidedScratchForce ? HitKind::Collision : HitKind::Scratch;
}

void LossManager::PlayerColided(PlayerManager& playerManager, float colideSpeed) {
    if (const Ref<ChaseCamera> camera = ChaseCamera::active) {
        // Switched off so that the tween alone places the lens; `PlayerFindwaypointToRebrith`
        // switches it on again.
        camera->SetEnabled(false);
        const Object& lens = camera->GetObject();
        // Flattened, so that a camera looking down does not dive into the road. Looking level at
        // 100 km/h, it moves 30 m.
        const Vec3 end = lens.Position() + ProjectOnPlane(lens.Forward(), kUp) * kLurchPerKmh * colideSpeed;
        Tween::Value(*camera, lens.Position(), end, timeUntilRebirth, [camera](Vec3 position) {
            camera->GetObject().SetPosition(position);
        }).SetEase(Ease::OutCubic);
    }
    // With the default 0.3 s the grey is complete after 0.05 s. The fade back starts at 0.35 s, so
    // the two never overlap.
    FadeSaturation(0, kGrey, timeUntilRebirth - kColourReturn);
    PlayerFindwaypointToRebrith(playerManager);
}

void LossManager::FadeSaturation(float from, float to, float seconds) {
    Tween::Value(*this, from, to, seconds,
                 [](float saturation) { PostProcessing::Current().colorAdjustments.saturation = saturation; });
}

Routine LossManager::PlayerFindwaypointToRebrith(Ref<PlayerManager> playerManager) {
    BackOnRoad(playerManager);
    playerManager->carController->ignoreMainInputs = true;
    playerManager->carController->ownInput = {.throttle = 1};

    co_await Delay(timeUntilRebirth + kPauseAfterLurch);
    // The car may be gone after the wait, and a bot has no camera or player input to get back.
    if (playerManager && !playerManager->IsBot()) {
        if (ChaseCamera::active) ChaseCamera::active->SetEnabled(true);
        playerManager->carController->ignoreMainInputs = false;
        FadeSaturation(kGrey, 0, kColourReturn);
    }
    GlobalEventsManager::player_Rebirth.Invoke();
}

void LossManager::BackOnRoad(Ref<PlayerManager> playerManager) {
    if (!playerManager) return;
    Object& car = playerManager->GetObject();
    RigidBody& body = playerManager->carController->Body();
    body.velocity = body.angularVelocity = {};
    if (const Ref<TrafficMoveManager> traffic = TrafficMoveManager::instance) {
        const Waypoint* nearest = FindClosestWaypoint(traffic->AllWaypoints(), car.Position());
        if (nearest) car.SetPosition(nearest->position + kUp * kDropHeight);
    }
    playerManager->playerVehicelMovementController->ReturnOriginalRot();

    Routine& ghostTimer = ghostTimers_[playerManager.Get()];
    // Without this an earlier timer would cut the new one short: after a second call at 3 s, the
    // car would lose its ghost state from 4 s on, not 7 s.
    ghostTimer.Cancel();
    ghostTimer = HauntFor(playerManager, kGhostTime);
    if (backToRoadBtn) HideBackButton();
}

void LossManager::PlayerRebirth(Vec3 position, PlayerManager& playerManager) {
    playerManager.GetObject().SetPosition(position + kUp * kDropHeight);
    playerManager.playerVehicelMovementController->ReturnOriginalRot();
    if (ChaseCamera::active) ChaseCamera::active->SetEnabled(true);
    GlobalEventsManager::player_Rebirth.Invoke();
}

void LossManager::PlayerStopSearch() {
    const Ref<PlayerManager> player = GameManager::instance->firstPlayer.playerManager;
    if (!player || !backToRoadBtn) return;
    if (player->carController->Speed() < kCrawlKmh) {
        stopTimer_ += Time::DeltaTime();
        if (stopTimer_ >= timeUntilActivateBackBtn) backToRoadBtn->GetObject().SetActive(true);
        return;
    }
    stopTimer_ = 0;
    const Vec3 road = player->carAndGamescore->directionOfRoad;
    // `atan2(x, z)` gives the road's yaw, 0 along +z and 90 along +x, to match the car's.
    // `DeltaAngle` takes the short way round, so 350 against 10 is 20 degrees off.
    const float offCourse = DeltaAngle(player->GetObject().EulerAngles().y, std::atan2(road.x, road.z) * kRadToDeg);
    backToRoadBtn->GetObject().SetActive(std::abs(offCourse) > chechBackAngle);
}

Routine LossManager::HauntFor(Ref<PlayerManager> playerManager, float seconds) {
    playerManager->SetGhostPlayer(true);
    co_await Delay(seconds);
    // Turning solid inside another car would fling it out.
    while (playerManager && IsAmongTraffic(playerManager->GetObject())) co_await NextFixedStep();
    if (playerManager) playerManager->SetGhostPlayer(false);
}

Routine LossManager::FetchStrays() {
    for (; TrafficMoveManager::instance; co_await Delay(kStrayCheckSeconds)) {
        for (const PlayerInfo* player : {&GameManager::instance->firstPlayer, &GameManager::instance->secondPlayer}) {
            const Ref<PlayerManager> car = player->playerManager;
            // An opponent's car driven on another device is left alone here.
            if (car && (car->IsLocalPlayer() || car->IsBot()) && HasStrayed(car->GetObject())) BackOnRoad(car);
        }
    }
}

Routine LossManager::HideBackButton() {
    backToRoadBtn->GetObject().SetActive(false);
    co_await Delay(timeUntilActivateBackBtn);
    backToRoadBtn->GetObject().SetActive(true);
}

}  // namespace oncoming
