// What becomes of a race car that crashes into traffic: a lurch, a grey flash, and back on the road as a ghost.
#pragma once

#include <map>

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/controls/button.h"

namespace oncoming {

class PlayerManager;

enum class HitKind { Scratch, Collision, Crash };

class LossManager : public Component {
public:
    static inline PerRun<Ref<LossManager>> Instance;

    /// N s above which a hit is a crash, and above which a lighter one is a collision.
    float colidedForce = 70;
    float colidedScratchForce = 70;
    // Seconds.
    float timeUntilRebirth = 0.3f;
    float timeUntilActivateBackBtn = 2;
    float chechBackAngle = 70;  ///< Degrees off the road's direction beyond which a car is going the wrong way.
    Ref<Button> backToRoadBtn;

    [[nodiscard]] HitKind Classify(float impulse) const;

    /// A crash of the player's car at that many km/h.
    void PlayerColided(PlayerManager& playerManager, float colideSpeed);
    /// The respawn alone, without the camera's lurch.
    Routine PlayerFindwaypointToRebrith(Ref<PlayerManager> playerManager);
    /// Puts the car on the nearest waypoint, as a ghost. A second call starts the ghost's time afresh.
    void BackOnRoad(Ref<PlayerManager> playerManager);
    /// Puts the car at a chosen place at once, along the road and solid.
    void PlayerRebirth(Vec3 position, PlayerManager& playerManager);
    /// One frame of offering the back-to-road button only to a player who is stuck or going the wrong way.
    void PlayerStopSearch();

private:
    void Awake() override;
    void Start() override { FetchStrays(); }
    void OnDestroy() override;
    void FadeSaturation(float from, float to, float seconds);
    Routine HauntFor(Ref<PlayerManager> playerManager, float seconds);
    Routine HideBackButton();
    /// Traffic cannot be pushed, so it can squeeze a car through a rail or the road.
    Routine FetchStrays();

    std::map<const PlayerManager*, Routine> ghostTimers_;
    float stopTimer_ = 0;  ///< Seconds for which the player has been at a crawl.
};

}  // namespace oncoming
