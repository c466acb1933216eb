/*
 * Adds to the brush's size and position each frame from the controls' deflection, times the
 * frame's length, and mirrors the brush in a preview image.
 */
#include "game/livery/tools/scale_tool_controller.h"

namespace oncoming {

void ScaleToolController::ResetValue() {
    for (const Ref<Slider>& slider : {x, xy, y}) slider->SetValue(0);
}

void ScaleToolController::Awake() {
    for (const Ref<Slider>& slider : {x, xy, y}) slider->onReleased.AddListener(this, &ScaleToolController::ResetValue);
}

void ScaleToolController::Update() {
    // `xy` counts on both axes: x 0.5, y 0 and xy 0.25 give (0.75, 0.25).
    const Vec2 growth = Vec2(x->Value(), y->Value()) + xy->Value();
    if (growth != Vec2()) liveryCreator->AddBrushScale(Vec3(growth * scaleSpeed * Time::DeltaTime(), 0));
    liveryCreator->AddBrushPosition(Vec3(joystick->Direction() * moveSpeed * Time::DeltaTime(), 0));

    const BrushCursore& brush = *liveryCreator->brushCursor;
    image->GetObject().SetLocalScale(Normalized(brush.GetScale()));
    image->GetObject().SetEulerAngles({0, 0, brush.GetRotation().z});
}

}  // namespace oncoming
