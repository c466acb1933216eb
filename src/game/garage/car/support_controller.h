// A brake caliper: it leans, rises and steers with its wheel, but does not spin.
#pragma once

#include "vehicle/car/wheel_collider.h"

namespace oncoming {

class SupportController : public WheelSupport {
public:
    Ref<Object> targetWheel;
    Ref<WheelCollider> physicsWheelCollider;

    /// Metres above its place on the template.
    void SetHeight(float height);
    void SetCamber(Quat wheelRotation);
    /// Ignored until the first camber has been set.
    void ChangeRotation(Quat wheelRotation) override;
    void FollowSpring(float lift) override;

private:
    void Awake() override;
    void Start() override;

    float defaultHeight_ = 0;
    float height_ = 0;
    Quat offsetRotation_;
    std::optional<Quat> rotationAfterCamber_;
};

}  // namespace oncoming
