// The screen behind the vinyl editor's panels: a tap places, and a drag moves the held vinyl or walks round the car.
#pragma once

#include "engine/widgets/pointer.h"
#include "game/livery/vinyl/editor/vinyls_editor.h"

namespace oncoming {

class VinylTouchSurface : public Component, public PressHandler, public DragHandler {
public:
    Ref<VinylsEditor> editor;
    /// Carries the camera.
    Ref<Object> turntable;
    float degreesPerPixel = 0.2f;
    float highestPitch = 60;

    void OnPointerClick(const PointerEvent&) override { editor->Operate(); }

    void OnDrag(const PointerEvent& event) override {
        if (editor->gestures.IsDragging()) return editor->Operate();
        const Vec3 angles = turntable->EulerAngles();
        const Vec2 turn = event.delta * degreesPerPixel;
        turntable->SetEulerAngles(
            {std::clamp(DeltaAngle(0, angles.x) - turn.y, 0.0f, highestPitch), angles.y + turn.x, 0});
    }
};

}  // namespace oncoming
