// Measures a race car on the road and, on the player's own car, earns the points.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/casts.h"
#include "engine/scene/behaviour.h"
#include "game/race/scoring/cooldowns.h"

namespace oncoming {

class Gamescore;
class PlayerManager;
struct RoadPoint;

/// It idles in a scene without a raced road.
class CarAndGamescore : public Component {
public:
    /// Each car that is passed gets a rush of its own, from where it is, through this mixer.
    const AudioMixer* overtakingMixer = nullptr;
    std::vector<SharedClip> overtakingClips;

    /// From the nearest point of the road to the next; not of unit length.
    Vec3 directionOfRoad;
    float distanceToFinish = 0;  ///< Metres.
    bool carInOncomingLane = false;
    /// Both are set by the finish trigger.
    bool brake = false;
    bool isFinished = false;

    void CalculateDirectionOfRoad();
    /// Seconds since the car started, which includes the countdown. The first call fixes it.
    float GetTimeFinish();

private:
    void Awake() override;
    void Start() override { timeStart_ = Time::Now(); }
    void FixedUpdate() override;

    Routine KeepMeasuring();
    void Probe(Gamescore& gamescore, Vec3 side);
    Routine CreateSoundForOvertaking(Ref<Object> passed, float closeness);

    Ref<PlayerManager> playerManager_;
    const RoadPoint* nearestPoint_ = nullptr;
    double timeStart_ = 0;
    std::optional<float> timeFinish_;
    Cooldowns overtakenObjs_;
};

}  // namespace oncoming
