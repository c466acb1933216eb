// Plain cameras from before the chase camera and the round map: a follow, a shake and a view from above.
#pragma once

#include <array>

#include "game/race/cars/player_manager.h"

namespace oncoming {

class CameraContrroller : public Component {
public:
    /// Shares of the gap a second, along each axis and in rotation.
    Vec3 smoothFollowSpeed{5};
    float smoothRotationSpeed = 5;
    /// The scene's first race car unless set.
    Ref<Object> target;

private:
    void Awake() override;
    void LateUpdate() override;
};

class CameraShake : public Component {
public:
    float shakeDuration = 0.25f;  ///< Seconds.
    float shakeMagnitude = 0.2f;
    Ref<PlayerManager> playerManager;

    void TriggerShake() { secondsLeft_ = shakeDuration; }

private:
    void Start() override { restPosition_ = GetObject().LocalPosition(); }
    void Update() override;

    Vec3 restPosition_;
    float secondsLeft_ = 0;
};

class MinimapCamera : public Component {
public:
    /// The player's and the opponent's.
    std::array<Ref<Object>, 2> icons;
    float cameraPosY = 100;
    float iconPosY = 50;

private:
    void Update() override;
};

}  // namespace oncoming
