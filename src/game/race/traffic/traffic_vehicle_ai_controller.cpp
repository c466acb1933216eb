/*
 * Drives the visible car of a traffic record: it follows, fades, blinks, brakes and becomes a
 * wreck. Show ties the car to a record and Release unties it; between them moveItem_ is set. The
 * record's place arrives in targetPos, FixedUpdate moves the car towards it, and Update handles
 * the fading and the wheels. A hard hit, felt here or told by the other peer, ends in
 * LeaveTraffic, and activeCondition_ then stays false until the next Show.
 */
#include "game/race/traffic/traffic_vehicle_ai_controller.h"

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/race/cars/loss_manager.h"
#include "game/race/cars/player_manager.h"
#include "game/race/scoring/car_and_gamescore.h"
#include "game/race/scoring/gamescore.h"
#include "game/race/traffic/traffic_move_manager.h"
#include "game/race/traffic/traffic_net_worck.h"
#include "game/race/traffic/triggers.h"

namespace oncoming {
namespace {

constexpr float kFollowRate = 2;  ///< Shares of the gap, a second.
/// Bounds of the turning rate, which halves every step until it reaches the lower one.
constexpr Vec2 kTurnRates{30, 1000};
/// Square metres; a lead shorter than this has no direction.
constexpr float kShortestLead = 1e-10f;
/// Metres by which each new target is pressed down, so that the car keeps to the road.
constexpr float kSink = 0.025f;
constexpr float kWheelSpinPerUnit = 20;  ///< Degrees a second.
constexpr float kHardHit = 1500;         ///< N s

// Seconds.
constexpr float kBlinkerTime = 3;
constexpr float kWreckTime = 2;
constexpr float kFadeTime = 0.4f;
/// Shares of the distance at which cars are lent, between which they fade.
constexpr Vec2 kFadeRange{0.7f, 0.9f};

void Switch(const TrafficVehicleAIController::Lamp& lamp, bool lit) {
    for (const Ref<Object>& light : lamp) light->SetActive(lit);
}

}  // namespace

void TrafficVehicleAIController::Awake() {
    // Hidden parts are included, so that one switched on later fades with the rest.
    renderers_ = GetObject().GetAllInChildren<Renderer>(Inactive::Include);
    const auto view = [this](bool enter) {
        return [this, enter](Object& other) {
            // A sensor can also meet the car's own parts, which must not stop it.
            if (!other.IsInside(GetObject())) ViewPlayer(enter);
        };
    };
    for (Triggers* sensor : GetObject().GetAllInChildren<Triggers>()) {
        sensor->onTriggerEnter.AddListener(this, view(true));
        sensor->onTriggerExit.AddListener(this, view(false));
    }
}

void TrafficVehicleAIController::Show(VehicleMoveItem& record, Vec3 position, Quat rotation) {
    // Set first, because SetLoose below writes Casualty through it.
    moveItem_ = &record;
    targetPos = position;
    presence_ = 0;
    vanishing_ = false;
    UpdateColor();
    if (trailer) trailer->SetActive(record.trailerActivate);
    SetStopLisht(false);
    StopBlinking();
    SetLoose(false);
    GetObject().SetPose(position, rotation);
    GetObject().SetActive(true);
    // Must follow UpdateColor, which replaces the whole tint and with it the opacity.
    SetOpacity(0);
}

void TrafficVehicleAIController::Release() {
    // Without a car, a record that waits for an obstacle would never see it leave.
    if (moveItem_->viewObstacle) ViewPlayer(false);
    // A wreck can be released before LeaveTraffic is done; the mark keeps CheckDistance from
    // lending its record another car.
    if (moveItem_->Casualty) moveItem_->TrafficCrashed = true;
    moveItem_ = nullptr;
    GetObject().SetActive(false);
}

void TrafficVehicleAIController::UpdateColor() {
    if (bodyColors.empty()) return;
    const Color color = Random().Pick(bodyColors);
    for (const Ref<Renderer>& renderer : bodyRenderers) renderer->tint = color;
}

void TrafficVehicleAIController::SetStopLisht(bool condition) { Switch(lights.stop, condition); }

// The two flags change together, so Casualty is the opposite of activeCondition_. It needs a
// record.
void TrafficVehicleAIController::VehicleCondition(bool condition) {
    activeCondition_ = condition;
    moveItem_->Casualty = !condition;
}

/// It follows on the physics' steps, on which the engine measures the speed at which code moves a body.
void TrafficVehicleAIController::FixedUpdate() {
    // A wreck is left to the physics.
    if (!activeCondition_) return;
    Object& car = GetObject();
    if (!moveItem_) return car.SetActive(false);

    const float step = Time::DeltaTime();
    // The turn aims at this copy, so the sinking on the next line does not enter into its
    // direction.
    const Vec3 target = targetPos;
    targetPos.y -= kSink;
    if (moveItem_->currentSpeed != 0) {
        if (const Vec3 lead = target - car.Position(); glm::dot(lead, lead) >= kShortestLead) {
            // With a step of 0.02 s, a rate of 50 or more turns the car at once, and 30 covers 0.6
            // of the angle.
            car.SetRotation(Slerp(car.Rotation(), LookRotation(lead), std::min(1.0f, rotationSpeed * step)));
        }
        // From 1000 the rate falls through 500, 250, 125, 62.5 and 31.25 to 30.
        rotationSpeed = std::clamp(rotationSpeed / 2, kTurnRates.x, kTurnRates.y);
    }
    if (IsFinite(targetPos)) {
        // With a step of 0.02 s the car closes 4 percent of the gap, or 0.2 m of 5 m.
        car.SetPosition(Lerp(car.Position(), targetPos, std::min(1.0f, kFollowRate * step)));
    } else {
        Log::Error("Target position is not valid: ({}, {}, {})", targetPos.x, targetPos.y, targetPos.z);
    }

    // Must come before the next line: past the end of a lane the target is no waypoint, and at()
    // would throw.
    if (!moveItem_->ActiveCondition) return car.SetActive(false);
    // The fade begins while the car still drives towards the last waypoint of its lane.
    vanishing_ = TrafficMoveManager::instance->AllWaypoints().at(moveItem_->TargetWaypoint).neighbors.empty();
    if (trailer) trailer->SetActive(moveItem_->trailerActivate);
}

void TrafficVehicleAIController::Update() {
    presence_ = MoveTowards(presence_, vanishing_ ? 0 : 1, Time::DeltaTime() / kFadeTime);
    SetOpacity(presence_ * OpacityAtDistance());
    if (!activeCondition_ || !moveItem_) return;
    const float spin = kWheelSpinPerUnit * static_cast<float>(moveItem_->currentSpeed) * Time::DeltaTime();
    for (const Ref<Object>& wheel : allWheels) wheel->Rotate({spin, 0, 0});
}

float TrafficVehicleAIController::OpacityAtDistance() const {
    const GameManager& game = *GameManager::instance;
    if (!game.firstPlayer.playerManager) return 1;
    const float distance = glm::distance(targetPos, game.firstPlayer.playerManager->GetObject().Position());
    // The bounds are passed from far to near, so that a nearer car is more solid: at 0.8 of the
    // distance, (0.8 - 0.9) / (0.7 - 0.9) gives 0.5.
    return InverseLerp(kFadeRange.y, kFadeRange.x, distance / game.DistanceToActivate);
}

void TrafficVehicleAIController::SetOpacity(float opacity) {
    for (Renderer* renderer : renderers_) renderer->tint.a = opacity;
}

void TrafficVehicleAIController::ViewPlayer(bool enter) {
    if (!moveItem_) return;
    // The speed is set before the lane change: the car stops, and only if the lane beside is free
    // does ChangeLane take it to MidSpeed. The other way round, the 0 would win.
    ChangeSpeed(enter ? 0 : moveItem_->MaxSpeed);
    if (enter) ChangeLane(moveItem_->MidSpeed());
    SetStopLisht(enter);
    moveItem_->viewObstacle = enter;
}

void TrafficVehicleAIController::ChangeSpeed(int value) {
    if (value == moveItem_->currentSpeed) return;
    moveItem_->SetCurrentSpeed(value);
    TrafficNetWorck::instance->SendCurrentSpeed(value, moveItem_->ListIndex);
}

void TrafficVehicleAIController::ChangeLane(int speed) {
    if (moveItem_->WillChangeLane || moveItem_->ChangeLane) return;
    const Waypoints& waypoints = TrafficMoveManager::instance->AllWaypoints();
    const Waypoint* beside = CheckChangeLane(waypoints, waypoints.at(moveItem_->CurrentWayPoint));
    if (!beside) return;

    // Only a wish: the record turns off at a waypoint it reaches later, where Reshaflelinkwaypoint
    // checks the lane again.
    moveItem_->WillChangeLane = true;
    ChangeSpeed(speed);
    // An earlier blinker would go on switching the lamps alongside the new one.
    StopBlinking();
    blinkerActivate_ = ActivateBlinker(beside->position);
    TrafficNetWorck::instance->SendChangeLane(moveItem_->ListIndex);
}

Routine TrafficVehicleAIController::ActivateBlinker(Vec3 towards) {
    // The side is judged in the car's own space; a point straight ahead counts as right.
    const bool toTheRight = GetObject().InverseTransformPoint(towards).x >= 0;
    const Lamp& lamp = toTheRight ? lights.rightBlinker : lights.leftBlinker;
    bool lit = false;
    for (const double end = Time::Now() + kBlinkerTime; Time::Now() < end; co_await Delay(blinkSideTime)) {
        Switch(lamp, lit = !lit);
    }
    // The number of switches can be odd, which would leave the lamp lit.
    Switch(lamp, false);
}

void TrafficVehicleAIController::StopBlinking() {
    // A cancelled routine does not reach its own last line, so both sides are put out here.
    blinkerActivate_.Cancel();
    Switch(lights.leftBlinker, false);
    Switch(lights.rightBlinker, false);
}

void TrafficVehicleAIController::ResiveCollisionEnterPlayer(PlayerManager& playerManager, Vec3 impulse) {
    const float magnitude = glm::length(impulse);
    Log::Debug("Impulse force = {}", magnitude);
    // Runs for every hit, even one on a wreck or one too weak to end the car's drive.
    DetermineTypeOfCollision(playerManager, magnitude);
    if (magnitude < kHardHit || !activeCondition_ || !moveItem_) return;
    TrafficNetWorck::instance->SendTrafficVehicleCrash(moveItem_->ListIndex, impulse);
    LeaveTraffic();
}

void TrafficVehicleAIController::DetermineTypeOfCollision(PlayerManager& playerManager, float colideMagnitude) {
    LossManager& loss = *LossManager::Instance;
    const HitKind kind = loss.Classify(colideMagnitude);
    if (playerManager.IsLocalPlayer()) {
        // A scratch or a collision of the local player only raises its event; just a crash goes on
        // to PlayerColided.
        if (kind == HitKind::Scratch) return GlobalEventsManager::player_Scratched.Invoke(*this);
        if (kind == HitKind::Collision) return GlobalEventsManager::player_Сollided.Invoke(*this);
        GlobalEventsManager::player_Crashed.Invoke(*this);
        loss.PlayerColided(playerManager, playerManager.carController->Speed());
    } else if (playerManager.IsBot() && kind == HitKind::Crash) {
        // In survival a bot's crash also finishes the score as a win.
        if (GameManager::GameRaceMode == RaceMode::survival) {
            const Ref<PlayerManager> player = GameManager::instance->firstPlayer.playerManager;
            Gamescore::instance->Finish(player->carAndGamescore->GetTimeFinish(), MatchResult::win);
        }
        loss.PlayerFindwaypointToRebrith(playerManager);
    }
}

void TrafficVehicleAIController::ResiveImpulse() {
    // The test of activeCondition_ keeps a second LeaveTraffic from starting when both peers feel
    // the same hit.
    if (activeCondition_ && IsLive()) LeaveTraffic();
}

RigidBody* TrafficVehicleAIController::AddBody() {
    auto& body = GetObject().Require<RigidBody>();
    // A body that is loose already keeps its motion.
    if (!body.isKinematic) return nullptr;
    body.isKinematic = false;
    // While it follows its record, the following moves it, and the physics adds only what the hit gives. A wreck
    // slides on at the speed that it had.
    if (activeCondition_) body.velocity = {};
    body.angularVelocity = {};
    return &body;
}

void TrafficVehicleAIController::RemoveBody() {
    auto& body = GetObject().Require<RigidBody>();
    body.isKinematic = true;
    body.angularVelocity = {};
}

/// The wreck keeps its body and slides on until it is removed: stopped dead, it would be a wall in front of the car
/// that bumped it.
Routine TrafficVehicleAIController::LeaveTraffic() {
    SetLoose(true);
    // The car stays solid for 1.6 s and then fades in Update for 0.4 s, which makes up the 2 s.
    co_await Delay(kWreckTime - kFadeTime);
    vanishing_ = true;
    co_await Delay(kFadeTime);
    moveItem_->ActiveCondition = false;
    // With this mark neither CheckDistance nor ResiveActivateVehicle lends the record a car again.
    moveItem_->TrafficCrashed = true;
    if (TrafficNetWorck::instance) {
        TrafficNetWorck::instance->RemoveTrafficVehicle_Crashed(
            {moveItem_->ListIndex, moveItem_->vehicleType, GetObject()});
    }
    RemoveBody();
    GetObject().SetActive(false);
}

bool TrafficVehicleAIController::HasLeftTraffic() const { return !activeCondition_; }

void TrafficVehicleAIController::SetLoose(bool loose) {
    // Must come before AddBody, which keeps the car's speed only once activeCondition_ is false.
    VehicleCondition(!loose);
    loose ? void(AddBody()) : RemoveBody();
    for (Collider* collider : GetObject().GetAllInChildren<Collider>(Inactive::Include)) {
        // A wreck no longer touches the Traffic layer, and 0 lifts that again for the next Show.
        // Triggers are left as they are.
        if (!collider->IsTrigger()) collider->SetExcludedLayers(loose ? MaskOf(Layers::Traffic) : 0);
    }
}

}  // namespace oncoming
