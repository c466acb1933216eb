/*
 * Ties a race car's parts together and links it to the camera, the traffic and the other player's
 * device. `Awake` gathers the components that the other methods use without further checks, and
 * `Start` enters a car that is not the local player's as the second player. After that, collisions
 * with traffic and the win and emoji calls arrive as events, while `Update` serves the local car
 * only.
 */
#include "game/race/cars/player_manager.h"

#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/race/cars/loss_manager.h"
#include "game/race/cars/player_vehicel_movement_controller.h"
#include "game/race/cars/vehicle_ai.h"
#include "game/race/cars/vehicle_visor.h"
#include "game/race/scoring/car_and_gamescore.h"
#include "game/race/scoring/gamescore.h"
#include "game/race/traffic/traffic_vehicle_ai_controller.h"
#include "services/rooms/scene/network.h"
#include "vehicle/camera/chase_camera.h"

namespace oncoming {
namespace {

constexpr RemoteCall<> kWinCall{"ResiveWin", Sender::Owner};
constexpr RemoteCall<std::uint8_t> kEmojiCall{"ResiveEmojiIndex", Sender::Owner};

constexpr LayerMask kGhostLayers = MaskOf(Layers::Traffic, Layers::BuilderWall);
/// The share of a collision's impulse with which the traffic car is pushed.
constexpr float kPushShare = 0.001f;

}  // namespace

void PlayerManager::Awake() {
    // Must come first, since the handlers below are registered on `netView`.
    FindMyComponents();
    netView->Handle(kWinCall, this, &PlayerManager::ResiveWin);
    netView->Handle(kEmojiCall, this, &PlayerManager::ResiveEmojiIndex);
    if (GameManager::GameRaceMode == RaceMode::freeDrive && !netView->IsMine()) {
        if (inGameScoreCanvas) inGameScoreCanvas->SetActive(false);
        carAndGamescore->SetEnabled(false);
        vehicleVisor->GetObject().SetActive(false);
    }
}

void PlayerManager::FindMyComponents() {
    const Object& car = GetObject();
    carController = car.Require<CarController>();
    netView = car.Require<NetworkView>();
    controllerAI = car.Require<VehicleAI>();
    playerVehicelMovementController = car.Require<PlayerVehicelMovementController>();
    carAndGamescore = car.Require<CarAndGamescore>();
    vehicleVisor = car.GetInChildren<VehicleVisor>(Inactive::Include);
}

bool PlayerManager::IsBot() const { return controllerAI->Enabled(); }

void PlayerManager::Start() {
    if (!GameManager::instance || IsLocalPlayer()) return;
    GameManager::instance->secondPlayer.playerManager = this;
    if (GameManager::GamePlayType == GameType::multyplayer) GetObject().tag = "Untagged";
    eventSetForSecondPlayer.Invoke();
}

void PlayerManager::Update() {
    if (!IsLocalPlayer()) return;
    // Set again every frame, so a camera that becomes active later also follows the car.
    if (ChaseCamera::active) ChaseCamera::active->SetTarget(*carController);
    if (brake) {
        carController->overrideInputs = true;
        carController->ownInput = {.brake = 1};
    }
}

void PlayerManager::SetGhostPlayer(bool condition) {
    // Adds or removes just the two ghost layers and leaves other exclusions as they are. The
    // wheels keep masks of their own, so the body's alone would not let the car through.
    const auto changed = [&](LayerMask layers) { return condition ? layers | kGhostLayers : layers & ~kGhostLayers; };
    auto& body = GetObject().Require<BoxCollider>();
    body.SetExcludedLayers(changed(body.ExcludedLayers()));
    for (const auto& wheel : carController->Wheels()) wheel->excludedLayers = changed(wheel->excludedLayers);
}

void PlayerManager::OnCollisionEnter(const Collision& collision) {
    auto* traffic = collision.other.GetInParent<TrafficVehicleAIController>();
    if (collision.other.tag != Tags::kTraffic || !traffic || !LossManager::Instance) return;
    traffic->ResiveCollisionEnterPlayer(*this, collision.impulse);

    RigidBody* added = traffic->AddBody();
    // Without a new body there is nothing to push, and no removal to schedule.
    if (!added) return;
    const float force = glm::length(collision.impulse);
    if (LossManager::Instance->Classify(force) == HitKind::Collision) {
        // Only the middle kind of hit pushes. With limits of 50 and 70, a hit of 60 N s gives the
        // traffic car 0.06 N s against the collision normal.
        added->AddImpulse(-collision.normal * force * kPushShare);
    }
    LetGoOfTraffic(*traffic);
}

Routine PlayerManager::LetGoOfTraffic(Ref<TrafficVehicleAIController> traffic) {
    // `LossManager::Instance` was checked by the caller and is read before the wait; the traffic
    // car may vanish during it, hence the test below.
    co_await Delay(LossManager::Instance->timeUntilRebirth);
    // A car that has left the traffic keeps its body until it is cleared away.
    if (traffic && !traffic->HasLeftTraffic()) traffic->RemoveBody();
}

void PlayerManager::SendSecondPlayerWin() { netView->Send(kWinCall, Target::Others); }

void PlayerManager::ResiveWin() {
    // A win by the opponent's crash counts in survival only, and needs a score that is still there
    // to finish.
    if (GameManager::GameRaceMode != RaceMode::survival || !Gamescore::instance) return;
    Log::Info("The opponent has crashed: the race is won");
    Gamescore::instance->Finish(carAndGamescore->GetTimeFinish(), MatchResult::win);
}

void PlayerManager::SendEmoji(int index) {
    const auto narrowed = static_cast<std::uint8_t>(index);
    // `Target::All` includes the sender, so in a room the own emoji comes back through the same
    // handler that is called directly outside one.
    Network::InRoom() ? netView->Send(kEmojiCall, Target::All, narrowed) : ResiveEmojiIndex(narrowed);
}

}  // namespace oncoming
