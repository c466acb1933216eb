/*
 * Start launches a check that repeats every second for as long as the camera exists. The check
 * sets nowLooking and enables or disables the component, and Update turns the object only while
 * nowLooking holds.
 */
#include "game/race/visuals/allways_look_at_cam.h"

#include "engine/base/random.h"

namespace oncoming {
namespace {

/// Billboards begin at different times, so that they do not all check in one frame.
constexpr float kLongestFirstWait = 2.5f;
constexpr float kClose = 13;
constexpr float kFar = 100;

}  // namespace

void AllwaysLookAtCam::Start() {
    renderer_ = GetObject().Get<Renderer>();
    if (!cam) return;
    KeepChecking();
    RotateObject();
}

void AllwaysLookAtCam::Update() {
    if (nowLooking && cam) RotateObject();
}

void AllwaysLookAtCam::RotateObject() {
    const Vec3 before = GetObject().EulerAngles();
    GetObject().LookAt(cam->Position());
    // A fixed axis takes its old angle back: with FixX, (10, 20, 0) before and (35, 90, 0) after
    // LookAt give (10, 90, 0).
    GetObject().SetEulerAngles(glm::mix(GetObject().EulerAngles(), before, glm::bvec3(FixX, FixY, FixZ)));
}

void AllwaysLookAtCam::checkDistance() {
    const float distance = glm::distance(GetObject().Position(), cam->Position());
    nowLooking = distance <= TresholdDistance;
    if (DisableOnClose) GetObject().SetActive(distance > kClose);
    // Without a renderer, the distance decides even if disableRender is set.
    SetEnabled(renderer_ && disableRender ? renderer_->IsVisible() : distance < kFar);
}

Task<> AllwaysLookAtCam::KeepChecking() {
    co_await Delay(Random().Range(0.0f, kLongestFirstWait));
    while (cam) {
        checkDistance();
        co_await Delay(1);
    }
}

}  // namespace oncoming
