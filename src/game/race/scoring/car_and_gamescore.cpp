/*
 * Tracks how far a race car has to go and whether it is in the oncoming lane, and turns risky
 * driving into points and sound. A routine started in Awake refreshes the position about every
 * tenth of a second until the finish time is fixed. FixedUpdate uses its lane result and probes
 * both sides for traffic; a pass found there starts a delayed rush and goes to Gamescore.
 */
#include "game/race/scoring/car_and_gamescore.h"

#include "engine/base/random.h"
#include "game/core/campaign/location_data.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/race/cars/player_manager.h"
#include "game/race/cars/player_vehicel_movement_controller.h"
#include "game/race/hud/race_progress.h"
#include "game/race/roads/road_position.h"
#include "game/race/scoring/gamescore.h"
#include "vehicle/camera/chase_camera.h"

namespace oncoming {
namespace {

// Seconds.
constexpr float kTimerForCalcDirOfRoad = 0.1f;
constexpr float kOnePassPerSeconds = 5;
constexpr Vec2 kRushDelay{0.1f, 1};

constexpr float kProbeRadius = 1;
/// The rush of a passed car comes after this many seconds, divided by the km/h.
constexpr float kRushDelayScale = 50;
constexpr Vec2 kRushVolume{0.3f, 1.2f};
/// Metres: no louder nearer than the first, silent from the second on.
constexpr Vec2 kRushReach{4, 15};
/// Seconds that a rush's source is kept, long after its clip has ended.
constexpr float kRushLifetime = 5;

}  // namespace

void CarAndGamescore::Awake() {
    playerManager_ = GetObject().Require<PlayerManager>();
    const RoadGraph* road = RoadRootManager::RacedRoad();
    if (!road) return;
    // The road is looked up only once, so RoadRootManager must have built its graph before this
    // runs. The walk starts at the end from which the race is driven.
    nearestPoint_ = GameManager::currentLocationData->GetRoadDirection() ? &road->Root() : &road->Tail();
    KeepMeasuring();
}

Routine CarAndGamescore::KeepMeasuring() {
    while (!timeFinish_) {
        CalculateDirectionOfRoad();
        DistanceToFinish::eventUpdateDistances.Invoke();
        co_await Delay(kTimerForCalcDirOfRoad);
    }
}

void CarAndGamescore::CalculateDirectionOfRoad() {
    const EnemyCardItem& card = GameManager::currentLocationData->GetEnemyCardItem();
    const Vec3 car = GetObject().Position();
    // Looking back first keeps the place right for a car that has turned round or been put back.
    nearestPoint_ = &NearestPointFrom(NearestPointFrom(*nearestPoint_, !card.direction, car), card.direction, car);
    const RoadPoint& point = *nearestPoint_;
    // Counted from the nearest point, so it changes in steps. On a road of 3000 m, a point 1200 m
    // from the root leaves 1800 m going forward and 1200 m going back.
    distanceToFinish =
        card.direction ? RoadRootManager::RacedRoad()->MaxDistance() - point.distanceToRoot : point.distanceToRoot;

    const std::optional<Vec3> direction = RoadDirectionAt(point, card.direction, car);
    // At the road's end the last direction and lane are kept.
    if (!direction) return;
    directionOfRoad = *direction;
    if (point.oneWayRoad) {
        // The car's position plays no part here: road 1 driven forward, or another road driven
        // backward, counts as oncoming.
        carInOncomingLane = (card.roadIndexes.at(0) == 1) == card.direction;
    } else if (Gamescore::instance) {
        const Vec3 directionFromMiddleOfRoadToCar = car - point.coordinates;
        // The size grows with the spacing of the points as well as with the offset. With the next
        // point 20 m ahead along z and the car 3 m towards negative x, it is 20 * -3 = -60.
        const float crossProduct = glm::cross(directionOfRoad, directionFromMiddleOfRoadToCar).y;
        carInOncomingLane = crossProduct < -Gamescore::instance->gsettings.distanceForOncomingLane;
    }
}

float CarAndGamescore::GetTimeFinish() {
    if (!timeFinish_) timeFinish_ = static_cast<float>(Time::Now() - timeStart_);
    return *timeFinish_;
}

void CarAndGamescore::FixedUpdate() {
    // Stands before the checks for scoring, so it also brakes a car that earns no points.
    if (brake) playerManager_->playerVehicelMovementController->Brake();
    if (!Gamescore::instance || !playerManager_->IsLocalPlayer()) return;

    Gamescore& gamescore = *Gamescore::instance;
    if (playerManager_->carController->Speed() < gamescore.gsettings.minSpeedForScore) return;
    if (carInOncomingLane) gamescore.CarInOncomingLane();
    if (ChaseCamera::active && ChaseCamera::active->Mode() == CameraMode::FPS) gamescore.CameraFirstPerson();
    Probe(gamescore, GetObject().Right());
    Probe(gamescore, -GetObject().Right());
}

void CarAndGamescore::Probe(Gamescore& gamescore, Vec3 side) {
    const float reach = gamescore.gsettings.distanceForSphereCast;
    const Ray ray{GetObject().Position() - GetObject().Forward(), side};
    const auto hit = Physics::SphereCast(ray, kProbeRadius, reach, MaskOf(Layers::Traffic));
    if (!hit) return;
    // A lorry and its trailer are one car.
    Object& passed = hit->collider->GetObject().GetInParent<RigidBody>()->GetObject();
    // A car can stay within reach for many physics steps; without this turn each of them would
    // bring points and a rush.
    if (!overtakenObjs_.TakeTurn(passed, kOnePassPerSeconds)) return;
    CreateSoundForOvertaking(passed, 1 - hit->distance / reach);
    gamescore.RidingNextToCar(hit->distance, hit->point);
}

Routine CarAndGamescore::CreateSoundForOvertaking(Ref<Object> passed, float closeness) {
    // The place is noted first, because the passed car may be gone once the delay is over.
    const Vec3 seen = passed->Position();
    // At 100 km/h the wait is 0.5 s; at 40 it would be 1.25 and is cut to 1.
    co_await Delay(std::clamp(kRushDelayScale / playerManager_->carController->Speed(), kRushDelay.x, kRushDelay.y));
    Object& sound = GetObject().AddChild("NAME");
    sound.SetPosition(passed ? passed->Position() : seen);
    auto& source = sound.Add<AudioSource>();
    source.mixer = overtakingMixer;
    source.positional = true;
    source.minDistance = kRushReach.x;
    source.maxDistance = kRushReach.y;
    // A hit at a quarter of the reach has closeness 0.75 and plays at 0.3 + 0.9 * 0.75 = 0.975.
    const float volume = Lerp(kRushVolume.x, kRushVolume.y, closeness);
    source.PlayOneShot(Random().Pick(overtakingClips), volume);
    Extensions::AdelayCall(source, kRushLifetime, [&sound] { sound.Destroy(); });
    Log::Debug("CreateSoundForOvertaking: end, volume={}", volume);
}

}  // namespace oncoming
