/*
 * Turns the deflection of self-centring sliders and a joystick into small steps that add up for as
 * long as a control is held. UpdateJoystickControl polls the controls and applies their steps to
 * the object it is given. Joystick and scale steps pass through Response, so that they share one
 * curve, while zoom and rotation are linear.
 */
#include "game/livery/vinyl/editor/vinyl_controls.h"

namespace oncoming {
namespace {

constexpr float kMiddle = 0.5f;
constexpr float kZoomStep = -0.5f;
constexpr float kNarrowestView = 10;
constexpr float kUsualView = 50;
constexpr float kWidestView = 100;
constexpr float kLargestPreview = 0.8f;
constexpr float kNudgeStep = 0.001f;
constexpr float kScaleStep = 0.2f;
constexpr float kControlSeconds = 0.5f;

// Zero at rest; a slider at 0.8 gives 0.3.
float Deflection(const MoveSliderToTarget& driver) { return driver.slider->Value() - kMiddle; }

}  // namespace

void VinylControls::OnZoomChanged() {
    float& field = smoothFieldOfView->targetField;
    // A slider at 1 narrows the target by 0.25 a call, so 50 becomes 49.75.
    field = std::clamp(field + Deflection(*zoomSlider) * kZoomStep, kNarrowestView, kWidestView);
}

void VinylControls::ResetZoom() {
    if (smoothFieldOfView) smoothFieldOfView->targetField = kUsualView;
}

void VinylControls::UpdateJoystickControl(Object& editTransform) {
    joystickUI->handle->GetObject().SetLocalRotation(editTransform.LocalRotation());
    const Vec2 size = glm::abs(Vec2(editTransform.LocalScale()));
    // Keeps the proportions but caps the length: a size of (3, 4) is shown as (-0.48, -0.64).
    joystickSpriteHolder->GetObject().SetLocalScale(
        {-Normalized(size) * std::min(glm::length(size), kLargestPreview), 1});

    if (rotationSlider->touchingSlider) editTransform.Rotate({0, 0, -Deflection(*rotationSlider)});
    if (joystickSlider->touchingSlider) {
        OnJoystickMove(editTransform);
        controlTimer_ = kControlSeconds;
    }
    for (const auto& slider : {scaleSliderX, scaleSliderY, scaleSlider}) {
        if (slider->touchingSlider) OnScaleChange(*slider, editTransform);
    }
}

void VinylControls::OnJoystickMove(Object& editTransform) const {
    const Vec3 step{Response(joystickUI->Horizontal()), Response(joystickUI->Vertical()), 0};
    editTransform.SetLocalPosition(editTransform.LocalPosition() - step * kNudgeStep);
}

void VinylControls::OnScaleChange(const MoveSliderToTarget& slider, Object& editTransform) const {
    const float step = GetValueScale(Deflection(slider));
    const bool both = scaleSlider == &slider || group_.IsGrouping();
    Vec3 scale = editTransform.LocalScale();
    // The mirror sign comes off so that a step always changes the size, and goes back on below: -1
    // with a step of 0.2 becomes -1.2.
    scale.x = std::abs(scale.x);
    if (both || scaleSliderX == &slider) scale.x = std::max(scale.x + step, kSmallestVinylScale) * group_.GroupXSign();
    if (both || scaleSliderY == &slider) scale.y = std::max(scale.y + step, kSmallestVinylScale);
    editTransform.SetLocalScale(scale);
}

// Stretches a deflection of ±0.5 to ±1 first. With the InQuad curve, 0.25 becomes 0.5, then 0.25,
// then a step of 0.05.
float VinylControls::GetValueScale(float value) const { return Response(value / kMiddle) * kScaleStep; }

float VinylControls::Response(float deflection) const {
    return glm::sign(deflection) * Eased(scaleCurve, Clamp01(std::abs(deflection)));
}

}  // namespace oncoming
