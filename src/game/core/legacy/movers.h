// Components that keep their object moving, level or facing the camera.
#pragma once

#include "engine/base/run.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

class Movement : public Component {
public:
    Vec3 movementVector;  ///< m/s, in the world.

private:
    void Update() override { GetObject().SetPosition(GetObject().Position() + movementVector * Time::DeltaTime()); }
};

class RotateToZeroZ : public Component {
    void Update() override { GetObject().SetRotation({}); }
};

class LookAtCam : public Component {
    void Awake() override { maincam_ = Camera::Main(); }
    void Update() override {
        if (maincam_) GetObject().LookAt(maincam_->GetObject().Position());
    }

    Ref<Camera> maincam_;
};

/// Lets a background grow slowly.
class BGAnimation : public Component {
public:
    static inline PerRun<bool> isScale{false};

private:
    void Update() override {
        if (isScale) GetObject().SetLocalScale(GetObject().LocalScale() + Vec3(0.0001f, 0.0001f, 0));
    }
};

/// Notes where its control points stood when it woke.
class MovementDirectionManager : public Component {
public:
    static inline PerRun<Ref<MovementDirectionManager>> instance;

    std::vector<Ref<Object>> controlPoints;
    /// How finely the path through the control points is drawn in the editor, and in which colour.
    int pointsPerSegment = 10;
    Color curveColor{1, 0, 0, 1};
    std::vector<Vec3> waypoints;

private:
    void Awake() override {
        for (const Ref<Object>& point : controlPoints) waypoints.push_back(point->Position());
        instance = this;
    }
};

}  // namespace oncoming
