// A second arrangement of driving cameras: several in the scene, of which one is active at a time.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

/// Its object also carries a `Camera`, and is named after its role.
class VirtualCamera : public Component {
public:
    Ref<Object> follow;
    /// From what it follows, in that object's space. The camera swings round with `orbit`.
    Vec3 offset;
    Vec2 orbit;  ///< Pitch and yaw in degrees.
    /// Where on the screen it keeps the way ahead, in shares from the top left.
    Vec2 screenPoint{0.5f};

private:
    void LateUpdate() override;
};

class VirtualCameraController : public Component {
public:
    enum class CameraState { FreeLook, Fixed };

    float camFovMin = 40;
    float camFovMax = 80;

    /// Needs cameras named "Cam3rdPerson" and "Cam1stPerson"; "Cam3rdPersonFixed" is optional.
    void Initialize(Object& target);
    void SwitchToNextCamera();
    /// Holds the view behind the car, and gives the earlier one back.
    void SetCam3rdPersonFixed();
    void UnsetCam3rdPersonFixed();

    [[nodiscard]] Ref<VirtualCamera> GetActiveCamera() const { return active_; }
    [[nodiscard]] CameraState State() const { return cameraState_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetActiveCamera(const Ref<VirtualCamera>& camera);

    std::vector<Ref<VirtualCamera>> virtualCameras_;
    Ref<VirtualCamera> thirdPerson_;
    Ref<VirtualCamera> firstPerson_;
    Ref<VirtualCamera> fixed_;
    Ref<VirtualCamera> active_;
    Ref<VirtualCamera> saved_;
    CameraState cameraState_ = CameraState::FreeLook;
};

}  // namespace oncoming
