/*
 * Collects points by kind while a race runs, and turns them into a payout, a finish screen and
 * saved statistics when it ends. Traffic contacts arrive through listeners, the rest through
 * direct calls; both pass through AddScore, which adds each value to its kind and to the result.
 * Finish closes the score by setting isFinished_, which the adding methods check first.
 */
#include "game/race/scoring/gamescore.h"

#include "game/core/economy/money_manager.h"
#include "game/core/game_manager.h"
#include "game/core/global_events_manager.h"
#include "game/core/player/data_base.h"
#include "game/core/single_instance.h"
#include "game/race/hud/finish_ui_controller.h"
#include "game/race/hud/score_display.h"
#include "game/race/roads/road_root_manager.h"
#include "game/race/traffic/traffic_vehicle_ai_controller.h"

namespace oncoming {

void Gamescore::Awake() {
    if (GameManager::GameRaceMode == RaceMode::freeDrive || !ClaimInstance(*this)) return;
    // GetResultScore reads with at(), so the entries must exist before the first points arrive.
    for (const TypeOfScore kind : EnumValues<TypeOfScore>()) score_[kind] = 0;

    const auto costing = [this](int points) {
        return [this, points](TrafficVehicleAIController& car) { CollisionEvent(points, car); };
    };
    GlobalEventsManager::player_Crashed.AddListener(this, costing(gsettings.scoreForCrash));
    GlobalEventsManager::player_Сollided.AddListener(this, costing(gsettings.scoreForCollide));
    GlobalEventsManager::player_Scratched.AddListener(this, costing(gsettings.scoreForScratch));

    const RoadGraph* road = RoadRootManager::RacedRoad();
    if (!road) return Log::Error("Gamescore: RoadRootManager instance not found");
    // 5000 m at the default 100 km/h gives 180 seconds. Without a road the initial 3000 stays.
    defaultTimeForRace_ = gsettings.DefaultTime(road->MaxDistance());
}

void Gamescore::AddScore(int value, TypeOfScore typeOfScore) {
    if (isFinished_) return;
    display->ShowTotal(GetResultScore(), value);
    score_[TypeOfScore::result] += value;
    score_[typeOfScore] += value;
}

void Gamescore::CarInOncomingLane() {
    if (isFinished_) return;
    AddScore(gsettings.scoreForOncomingLane, TypeOfScore::ridingOnOncomingLane);
    display->oncomingLane.Add(gsettings.scoreForOncomingLane, gsettings.maxTimeForOncomingLane);
}

void Gamescore::RidingNextToCar(float distance, Vec3 point) {
    if (isFinished_) return;
    // With the default settings, 1 m gives a closeness of 2, hence 4 half metres and 200 points;
    // 2.5 m or more gives 50.
    const int points = gsettings.PassingPoints(distance);
    AddScore(points, TypeOfScore::ridingNextToAnotherCar);
    display->combo.Add(1, gsettings.maxTimeForCombo);
    display->Announce(points, point);
}

void Gamescore::CollisionEvent(int value, const TrafficVehicleAIController& vehicleController) {
    const Object& car = vehicleController.GetObject();
    // The three kinds of contact share one cooldown per car: with the default settings, a scratch
    // followed within 5 seconds by a crash into the same car costs 50, not 350.
    if (isFinished_ || !collidedGameObjs_.TakeTurn(car, gsettings.oneCollisionPerSeconds)) return;
    AddScore(value, TypeOfScore::collisions);
    display->Announce(value, car.Position());
}

bool Gamescore::Finish(float playerTime, MatchResult matchResult) {
    if (std::exchange(isFinished_, true)) return false;
    panelBeforeFinish->SetActive(false);

    const bool timed = GameManager::GameRaceMode == RaceMode::standart;
    // With 5 points a second, a default time of 180 and a player time of 170 give 50; a slower
    // player gets 0, not a deduction.
    const int bonus = timed ? gsettings.TimeBonus(defaultTimeForRace_, playerTime) : 0;
    score_[TypeOfScore::time] = bonus;
    score_[TypeOfScore::result] += bonus;
    Log::Debug("Gamescore::Finish(): defaultTimeForRace={} playerTime={} addScore={}", defaultTimeForRace_, playerTime,
               bonus);

    // The finish screen reads what the payout has paid.
    MoneyManager::FinishRace(matchResult, GetResultScore());
    finishUIController->ShowFinishLabel(score_, matchResult);
    DataBase::statsData.SaveGamescore(score_);
    raceFinished.Invoke(matchResult);
    return true;
}

}  // namespace oncoming
