/*
 * Eases the camera's focus and closeness each frame toward the sticker, if one is set, or else the
 * target. Dragging and pinching change angles and distance on top of that. `LiveryCamCondition`
 * stops the whole step, so a focus given by `SetPos` waits until the tool is released.
 */
#include "game/livery/tools/orbit_cam.h"

#include "engine/input/input.h"
#include "game/core/input/input_manager.h"

namespace oncoming {
namespace {

constexpr float kNearest = 3;
constexpr float kFarthest = 7;
constexpr float kVinylApproach = 1;
constexpr float kZoomPerPixel = 0.2f;
constexpr float kFocusRate = 7;

}  // namespace

void OrbitCam::OnEnable() {
    LiveryCamCondition = true;
    pitch = garageCamera->pitch;
    yaw = garageCamera->yaw;
    focus_ = target->Position();
    approach_ = 0;
    ReturnOriginalPos();
    // With no sticker set and `focus_` already on the target, the zero turn places the camera at
    // once, without easing.
    RotateAroundTarget(0, 0);
}

void OrbitCam::Update() {
    if (LiveryCamCondition)
        RotateAroundTarget(InputManager::MovemementByX.Value(), InputManager::MovemementByY.Value());
}

void OrbitCam::RotateAroundTarget(float deltaX, float deltaY) {
    const float seconds = Time::DeltaTime();
    // Two fingers zoom and do not turn.
    const bool pinching = Input::Touches().size() == 2;
    Turn(pinching ? 0 : deltaX, pinching ? 0 : deltaY, seconds);

    // Over a list, the wheel scrolls that instead.
    const Object* pointed = Input::Pinch() != 0 ? Pointer::HitAt(Input::PointerPosition()) : nullptr;
    const float pinch = pointed && pointed->GetInParent<WheelHandler>() ? 0 : Input::Pinch();
    // A pinch of 1 over 1/60 s moves it by 3 * 0.2 / 60 = 0.01; a frame longer than a second
    // counts as one.
    distance = std::clamp(distance - zoomSpeed * pinch * kZoomPerPixel * Clamp01(seconds), kNearest, kFarthest);

    focus_ = Lerp(focus_, vinylPosition_.value_or(target->Position()), Approach(kFocusRate, seconds));
    approach_ = Lerp(approach_, vinylPosition_ ? kVinylApproach : 0, Approach(kFocusRate, seconds));
    GetObject().SetPose(PositionAround(focus_, approach_), Rotation());
}

}  // namespace oncoming
