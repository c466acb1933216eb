/*
 * Moves the traffic records on every physics step and decides which of them have a car to show
 * them. FixedUpdate advances each record and hands its new place to its car as a target, which the
 * car follows by itself. LendCars, started by the startRace event, measures each record's distance
 * from the player and lends or takes back cars. Waypoints and cars point at the records, so these
 * live in a deque that only grows at its end.
 */
#include "game/race/traffic/traffic_move_manager.h"

#include "engine/base/random.h"
#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/race/cars/player_manager.h"
#include "game/race/traffic/traffic_vehicle_manager.h"

namespace oncoming {
namespace {

constexpr int kOneOvertakingIn = 1000;

}  // namespace

void TrafficMoveManager::Awake() {
    instance = this;
    linkItem_ = GetObject().Require<TrafficLinksManager>();
    vehicleManager_ = GetObject().Require<TrafficVehicleManager>();
    GlobalEventsManager::startRace.AddListener(this, &TrafficMoveManager::LendCars);
}

void TrafficMoveManager::Initialize() {
    Log::Debug("Traffic move manager initialize");
    inited_ = true;
}

VehicleMoveItem* TrafficMoveManager::GetVehicleData(int index) {
    return index >= 0 && index < std::ssize(vehicles_) ? &vehicles_[index] : nullptr;
}

void TrafficMoveManager::AddVehicle(const VehicleMoveItem& record) {
    VehicleMoveItem& added = vehicles_.emplace_back(record);
    added.ListIndex = static_cast<int>(vehicles_.size()) - 1;
    // The record comes with its start as CurrentWayPoint; this step moves it one waypoint on,
    // gives it a target and marks the waypoint as taken.
    Reshaflelinkwaypoint(linkItem_->waypoints, added);
}

void TrafficMoveManager::VehicleAI(const VehicleMoveItem& record) {
    TrafficVehicleAIController* car = vehicleManager_->CarOf(record);
    if (!car || record.viewObstacle) return;
    const VehicleMoveItem* ahead = FindForwardVehicle(AllWaypoints(), record.CurrentWayPoint);
    if (ahead && ahead->currentSpeed > record.currentSpeed) return;
    if (ahead && Random().Range(0, kOneOvertakingIn) == 0) car->ChangeLane(record.currentSpeed);

    // Behind a record at 60, one with a MaxSpeed of 80 gets 60; with nobody ahead it gets 80.
    const int speed = ahead ? std::min(record.MaxSpeed, ahead->currentSpeed) : record.MaxSpeed;
    if (speed == record.currentSpeed) return;
    car->SetStopLisht(ahead != nullptr);
    car->ChangeSpeed(speed);
}

void TrafficMoveManager::FixedUpdate() {
    if (!VehicleSettings::mayMove) return;
    Waypoints& waypoints = linkItem_->waypoints;
    for (VehicleMoveItem& record : vehicles_) {
        VehicleMoveCalc(waypoints, record);
        // A record at the end of its lane has just lost its ActiveCondition and has no place, so
        // value() below would throw.
        if (!record.ActiveCondition) continue;
        if (auto* car = vehicleManager_->CarOf(record)) car->targetPos = PlaceOf(waypoints, record).value().origin;
    }
}

Routine TrafficMoveManager::LendCars() {
    Log::Debug("(☞ﾟヮﾟ)☞ Зaпуск проверки дистанции !");
    // The wait stands in the loop header, so the continue below waits too instead of spinning.
    for (;; co_await Delay(DistasnceCheckTime)) {
        const Ref<PlayerManager> player = GameManager::instance->firstPlayer.playerManager;
        if (!player) continue;
        for (VehicleMoveItem& record : vehicles_) CheckDistance(record, player->GetObject().Position());
    }
}

void TrafficMoveManager::CheckDistance(VehicleMoveItem& record, Vec3 player) {
    const std::optional<Ray> place = PlaceOf(AllWaypoints(), record);
    if (!place) return;
    // At exactly DistanceToActivate a record counts as too far.
    if (glm::distance(place->origin, player) >= GameManager::instance->DistanceToActivate) {
        if (record.ActiveCondition) vehicleManager_->TakeBack(record);
    } else if (!record.HasCar() && !record.TrafficCrashed) {
        vehicleManager_->ActivateVehicleToPos(place->origin, LookRotation(place->direction), record);
    }
}

}  // namespace oncoming
