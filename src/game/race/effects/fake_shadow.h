// Keeps a car's contact shadow flat on the ground beneath it, however the body leans, and fades it in a jump.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

/// It sits on a child of the car, beside the renderer of a level patch.
class FakeShadow : public Component {
public:
    /// Finds the ground again once the suspension has settled; a car on display does not look for it every frame.
    void UpdateShadowBake();

private:
    void Awake() override { home_ = GetObject().LocalPosition(); }
    void Start() override { UpdateShadowBake(); }
    void LateUpdate() override;
    void Project();

    Vec3 home_;
    double bakingUntil_ = 0;
};

}  // namespace oncoming
