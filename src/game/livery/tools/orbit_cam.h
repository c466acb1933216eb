// The livery editor's camera: turned by dragging, zoomed by pinching, and drawn toward the sticker in hand.
#pragma once

#include "engine/base/run.h"
#include "engine/widgets/pointer.h"
#include "game/garage/cameras/camera_orbit_controller.h"

namespace oncoming {

class OrbitCam : public Component, public Orbit {
public:
    /// False while a tool is held; the camera then stands still.
    static inline PerRun<bool> LiveryCamCondition{true};

    OrbitCam() : Orbit{.minPitch = 2, .maxPitch = 70} {}

    float zoomSpeed = 3;
    Ref<Object> target;
    /// Each time that this one is enabled, it takes over that camera's angles.
    Ref<CameraOrbitController> garageCamera;

    /// Looks at that point, from a metre nearer.
    void SetPos(Vec3 pos) { vinylPosition_ = pos; }
    void ReturnOriginalPos() { vinylPosition_.reset(); }
    void RotateAroundTarget(float deltaX, float deltaY);
    /// Kept for a camera that should stand still; nothing reads it yet.
    void SetCameraStaticOrbitState(bool condition) { cameraStaticOrbitCondition = condition; }
    bool cameraStaticOrbitCondition = true;

private:
    void OnEnable() override;
    void Update() override;

    std::optional<Vec3> vinylPosition_;
    /// These two ease toward what `vinylPosition_` asks for.
    Vec3 focus_;
    float approach_ = 0;
};

/// Holds the camera still while its widget is pressed.
class BlockDragLiveryCam : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override { OrbitCam::LiveryCamCondition = false; }
    void OnPointerUp(const PointerEvent&) override { OrbitCam::LiveryCamCondition = true; }
};

}  // namespace oncoming
