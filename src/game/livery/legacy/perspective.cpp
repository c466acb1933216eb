/*
 * Keeps two ready matrices and moves the camera's projection from one to the other over half a
 * second. The routine runs a step per frame, and `BlendToMatrix` stops a blend in progress first,
 * as two would both write the projection.
 */
#include "game/livery/legacy/perspective.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"

namespace oncoming {
namespace {

constexpr float kBlendSeconds = 0.5f;
constexpr float kBlendEase = 8;

}  // namespace

void MatrixBlender::BlendToMatrix(const Mat4& target, float duration, float ease, bool reverse) {
    StopAllRoutines();
    Blend(target, duration, ease, reverse);
}

Routine MatrixBlender::Blend(Mat4 target, float duration, float ease, bool reverse) {
    const Ref<Camera> camera = GetObject().Require<Camera>();
    const Mat4 from = camera->Projection();
    for (const double start = Time::Now(); Time::Now() - start < duration; co_await NextFrame()) {
        const float t = static_cast<float>(Time::Now() - start) / duration;
        // With an ease of 8, half the time gives 0.5^8, about 0.004, of the way; reversed it gives
        // about 0.996.
        camera->customProjection = Lerp(from, target, reverse ? 1 - std::pow(1 - t, ease) : std::pow(t, ease));
    }
    // The loop ends without a step at the full duration, so the exact target is set here; a zero
    // duration comes straight to it.
    camera->customProjection = target;
}

void Perspective::Start() {
    const float aspect = GetObject().Require<Camera>().Aspect();
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    ortho_ = glm::ortho(-half.x, half.x, -half.y, half.y, near, far);
    perspective_ = glm::perspective(fov * kDegToRad, aspect, near, far);
}

void Perspective::Update() {
    if (Input::KeyPressed(Key::O)) OrthoCubeToggle();
}

void Perspective::OrthoCubeToggle() {
    orthoOn_ = !orthoOn_;
    GetObject().Require<MatrixBlender>().BlendToMatrix(orthoOn_ ? ortho_ : perspective_, kBlendSeconds, kBlendEase,
                                                       orthoOn_);
}

}  // namespace oncoming
