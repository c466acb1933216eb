/*
 * Runs a set of driving cameras of which one is active at a time. Initialize has to come first: it
 * finds the cameras by name and points them at the car. Update then turns input into zoom, orbit
 * or screen point on the active camera, and that camera's LateUpdate turns these into a pose. The
 * fixed view can be held for a while, with the earlier camera kept in `saved_`.
 */
#include "game/race/legacy/virtual_camera_controller.h"

#include "game/core/input/input_manager.h"
#include "game/race/cameras/change_camera.h"
#include "game/ui/shell/ui_links_library.h"

namespace oncoming {
namespace {

// For each pixel of a drag, with the speed scrollbar at its two ends.
constexpr Vec2 kOrbitSpeed{0.2f, 1.4f};
constexpr Vec2 kGlanceSpeed{0.0002f, 0.0012f};
constexpr Vec2 kScreenPointRange{-0.5f, 1.5f};

float ChosenSpeed(Vec2 range) {
    const Ref<UILinksLibrary> links = UILinksLibrary::Instance;
    // Without a scrollbar the slow end applies; at its middle an orbit runs at 0.8 degrees a
    // pixel.
    return Lerp(range.x, range.y, links && links->scrollbarCamSpeed ? links->scrollbarCamSpeed->Value() : 0);
}

}  // namespace

void VirtualCamera::LateUpdate() {
    if (!follow) return;
    const auto& lens = GetObject().Require<Camera>();
    // Moving the point aside turns the camera the other way: at x = 0.75, a field of 60 and an
    // aspect of 2, the yaw is -0.25 * 60 * 2 = -30 degrees.
    const Vec2 glance = (0.5f - screenPoint) * lens.fieldOfView * Vec2(lens.Aspect(), 1);
    const Quat swing = follow->Rotation() * Euler(orbit.x, orbit.y, 0);
    GetObject().SetPose(follow->Position() + swing * offset, swing * Euler(glance.y, glance.x, 0));
}

void VirtualCameraController::OnEnable() {
    ChangeCamera::ButtonDown.AddListener(this, &VirtualCameraController::SwitchToNextCamera);
}

void VirtualCameraController::OnDisable() { ChangeCamera::ButtonDown.RemoveListeners(this); }

void VirtualCameraController::Initialize(Object& target) {
    virtualCameras_.clear();
    // Inactive ones are included, since SetActiveCamera switches off all but one.
    for (VirtualCamera* camera : Scene::FindAll<VirtualCamera>(Inactive::Include)) {
        virtualCameras_.emplace_back(camera);
        camera->follow = target;
        const std::string& role = camera->GetObject().name;
        if (role == "Cam3rdPerson") thirdPerson_ = camera;
        if (role == "Cam1stPerson") firstPerson_ = camera;
        if (role == "Cam3rdPersonFixed") fixed_ = camera;
    }
    saved_ = nullptr;
    cameraState_ = CameraState::FreeLook;
    SetActiveCamera(thirdPerson_);
}

void VirtualCameraController::SetActiveCamera(const Ref<VirtualCamera>& camera) {
    // A missing camera, such as the optional fixed one, leaves the present view in place.
    if (!camera) return;
    for (const auto& each : virtualCameras_) each->GetObject().SetActive(each == camera);
    active_ = camera;
}

void VirtualCameraController::SwitchToNextCamera() {
    SetActiveCamera(active_ == firstPerson_ ? thirdPerson_ : firstPerson_);
}

void VirtualCameraController::SetCam3rdPersonFixed() {
    cameraState_ = CameraState::Fixed;
    if (active_ == firstPerson_) return;
    InputManager::SetDirection(0, 0);
    // On a repeated call the active camera may already be the fixed one, which must not replace
    // the one to return to.
    if (!saved_) saved_ = active_;
    SetActiveCamera(fixed_);
}

void VirtualCameraController::UnsetCam3rdPersonFixed() {
    if (cameraState_ != CameraState::Fixed) return;
    const auto saved = std::ranges::find(virtualCameras_, saved_);
    Log::Debug("UnsetCam3rdPersonFixed(), camSavedInd = {}",
               saved_ && saved != virtualCameras_.end() ? saved - virtualCameras_.begin() : -1);
    // A driver who has switched to first person in the meantime stays there.
    if (active_ != firstPerson_) SetActiveCamera(saved_);
    saved_ = nullptr;
    cameraState_ = CameraState::FreeLook;
}

void VirtualCameraController::Update() {
    if (!active_) return;
    const Vec2 drag{InputManager::MovemementByX.Value(), InputManager::MovemementByY.Value()};
    // Zoom wins over a drag in the same frame. The fixed camera can be zoomed but not turned.
    if (const float zoom = InputManager::CameraZoom.Value(); zoom != 0) {
        float& fieldOfView = active_->GetObject().Require<Camera>().fieldOfView;
        fieldOfView = std::clamp(fieldOfView + zoom, camFovMin, camFovMax);
    } else if (active_ == thirdPerson_) {
        active_->orbit += Vec2(-drag.y, drag.x) * ChosenSpeed(kOrbitSpeed);
    } else if (active_ == firstPerson_) {
        const Vec2 moved = active_->screenPoint + Vec2(-drag.x, drag.y) * ChosenSpeed(kGlanceSpeed);
        active_->screenPoint = glm::clamp(moved, kScreenPointRange.x, kScreenPointRange.y);
    }
}

}  // namespace oncoming
