// One camera that glides between the viewpoints of a scene.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

/// While it is live, its object's pose is a place from which the scene may be seen.
class Viewpoint : public Component {
public:
    /// Of the live ones, the highest is used.
    int priority = 0;
};

/// While it is live, moves the picture out from behind a panel.
class ViewNudge : public Component {
public:
    Vec2 shift;  ///< In shares of the screen.
};

/// Its object carries the `Camera`.
class CameraDirector : public Component {
public:
    /// What the camera swings round, so that it never cuts through it.
    Ref<Object> subject;
    std::vector<Ref<Viewpoint>> viewpoints;
    std::vector<Ref<ViewNudge>> nudges;
    /// Degrees from bottom to top on a 16:9 screen. A narrower screen keeps that width of view.
    float fieldOfView = 34;

private:
    /// A pose as seen from the subject.
    struct Orbit {
        Vec2 angles;  ///< Pitch and yaw.
        float distance = 0;
        Vec3 focus;
    };

    void LateUpdate() override;
    void Follow(const Object& viewpoint);
    void SetLens();
    [[nodiscard]] Orbit OrbitOf(const Object& pose) const;

    Ref<Viewpoint> current_;
    Orbit from_;
    float progress_ = 1;
};

}  // namespace oncoming
