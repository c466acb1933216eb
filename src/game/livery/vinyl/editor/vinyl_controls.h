// The joystick and the sliders that nudge, turn and scale a vinyl and zoom the camera.
#pragma once

#include "engine/widgets/controls/joystick.h"
#include "engine/widgets/controls/move_slider_to_target.h"
#include "game/core/cameras/smooth_field_of_view.h"
#include "game/livery/vinyl/editor/vinyl_group.h"

namespace oncoming {

class VinylControls {
public:
    explicit VinylControls(const VinylGroup& group) : group_(group) {}

    Ref<Joystick> joystickUI;
    /// Shows the vinyl inside the joystick.
    Ref<Image> joystickSpriteHolder;
    Ref<MoveSliderToTarget> zoomSlider;
    Ref<MoveSliderToTarget> rotationSlider;
    Ref<MoveSliderToTarget> scaleSliderX;
    Ref<MoveSliderToTarget> scaleSliderY;
    Ref<MoveSliderToTarget> scaleSlider;
    Ref<MoveSliderToTarget> joystickSlider;
    /// From a deflection in 0..1 to the size of a step.
    Ease scaleCurve = Ease::InQuad;
    Ref<SmoothFieldOfView> smoothFieldOfView;

    /// While the joystick is held, and for a moment after.
    [[nodiscard]] bool UseJoystickControl() const { return controlTimer_ > 0; }

    void OnZoomChanged();
    void ResetZoom();
    void UpdateJoystickControl(Object& editTransform);
    /// For every frame, also with nothing in edit.
    void CountDown() { controlTimer_ = std::max(controlTimer_ - Time::DeltaTime(), 0.0f); }
    void OnJoystickMove(Object& editTransform) const;
    void OnScaleChange(const MoveSliderToTarget& slider, Object& editTransform) const;
    [[nodiscard]] float GetValueScale(float value) const;

private:
    [[nodiscard]] float Response(float deflection) const;

    const VinylGroup& group_;
    float controlTimer_ = 0;
};

inline constexpr float kSmallestVinylScale = 0.1f;

}  // namespace oncoming
