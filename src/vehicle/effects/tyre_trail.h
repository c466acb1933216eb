// The marks and the smoke that a skidding tyre leaves. It sits on the wheel collider's object.
#pragma once

#include <optional>

#include "engine/render/particle_system.h"
#include "engine/render/track_renderer.h"
#include "vehicle/car/wheel_collider.h"

namespace oncoming {

class TyreTrail : public Component {
public:
    Ref<TrackRenderer> marks;
    Ref<ParticleSystem> smoke;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void LayMark(float skid);

    Ref<WheelCollider> wheel_;
    Ref<RigidBody> body_;
    std::optional<TrackEdge> markEnd_;
};

}  // namespace oncoming
