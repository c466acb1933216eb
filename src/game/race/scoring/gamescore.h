// The score of a race, by kind, and the one place where a race ends.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "game/core/game_mode.h"
#include "game/core/player/statistics_data.h"
#include "game/race/scoring/cooldowns.h"
#include "game/race/scoring/gamescore_settings.h"

namespace oncoming {

class FinishUIController;
class ScoreDisplay;
class TrafficVehicleAIController;

/// After the finish, nothing changes the score.
class Gamescore : public Component {
public:
    static inline PerRun<Ref<Gamescore>> instance;
    /// Raised once a race, with the own player's result, however the race has ended.
    static inline PerRun<Event<MatchResult>> raceFinished;

    GamescoreSettings gsettings;
    Ref<ScoreDisplay> display;
    Ref<FinishUIController> finishUIController;
    /// The driving interface.
    Ref<Object> panelBeforeFinish;

    /// The key of the text that names a kind of score.
    [[nodiscard]] static std::string TypeOfScoreToString(TypeOfScore kind) { return "finish." + NameOf(kind); }

    void AddScore(int value, TypeOfScore typeOfScore);
    /// For each physics step spent there.
    void CarInOncomingLane();
    void CameraFirstPerson() { AddScore(gsettings.scoreForCamera1stPerson, TypeOfScore::cameraFirstPerson); }
    /// A side probe has met a car at `point`, after `distance` metres.
    void RidingNextToCar(float distance, Vec3 point);
    void CollisionEvent(int value, const TrafficVehicleAIController& vehicleController);

    /// Pays, shows the finish screen and counts the race. False, and nothing done, when the race has ended already.
    bool Finish(float playerTime, MatchResult matchResult);

    [[nodiscard]] bool IsFinished() const { return isFinished_; }
    [[nodiscard]] const RaceScore& Score() const { return score_; }
    [[nodiscard]] std::int64_t GetResultScore() const { return score_.at(TypeOfScore::result); }

private:
    void Awake() override;

    RaceScore score_;
    bool isFinished_ = false;
    float defaultTimeForRace_ = 3000;
    Cooldowns collidedGameObjs_;
};

}  // namespace oncoming
