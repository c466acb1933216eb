// A person who walks where the stick or the keys point, as the camera sees it.
#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

/// Its object also carries an upright `RigidBody`.
class Walker : public Component {
public:
    float speed = 4;       ///< m/s
    float turnRate = 600;  ///< Degrees a second.
    /// To the right and forwards, no longer than 1.
    Vec2 move;

private:
    void FixedUpdate() override;
};

/// Swings a figure's limbs in step with how far it has moved, whatever moves it.
class Gait : public Component {
public:
    /// They hang from their joints, and swing against each other in turn: left leg, right leg, right arm, left arm.
    std::vector<Ref<Object>> limbs;

private:
    void OnEnable() override { lastPosition_ = GetObject().Position(); }
    void LateUpdate() override;

    Vec3 lastPosition_;
    float phase_ = 0;
    float swing_ = 0;
};

/// Trails behind a person. Its object carries the camera.
class FootCamera : public Component {
public:
    Ref<Object> target;

private:
    void LateUpdate() override;
};

}  // namespace oncoming
