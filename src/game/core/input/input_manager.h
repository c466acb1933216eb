// The drag, pinch and horn that the touch areas report, for whichever camera or car is listening.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"
#include "game/core/reactive_field.h"

namespace oncoming {

struct InputManager {
    /// The latest drag, in pixels of the reference screen; 0 once it has ended.
    static inline PerRun<ReactiveField<float>> MovemementByX;
    static inline PerRun<ReactiveField<float>> MovemementByY;
    /// 1 while two fingers are closer than when the pinch began, -1 while further apart, else 0.
    static inline PerRun<ReactiveField<float>> CameraZoom;
    static inline PerRun<ReactiveField<bool>> Beep;

    static void SetDirection(float x, float y) {
        MovemementByX.SetValue(x);
        MovemementByY.SetValue(y);
    }
    static void BeepTurnCondition(bool pressed) { Beep.SetValue(pressed); }
};

struct InputDragManager {
    /// Reference pixels for each pixel of the screen, along x and y.
    [[nodiscard]] static Vec2 Sensetivity();
};

/// An area whose drags go to the `InputManager`.
class InputDragDelta : public Component, public DragHandler {
public:
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { InputManager::SetDirection(0, 0); }

private:
    void OnDisable() override { InputManager::SetDirection(0, 0); }
};

namespace Tessk {

/// Beside an `OrbitArea`: passes its drags on to the `InputManager`, and tells a pinch from them.
class DragHandler : public Component, public oncoming::DragHandler, public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override { ++cntFingers_; }
    void OnPointerUp(const PointerEvent&) override { --cntFingers_; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { EndPinch({}); }

private:
    void EndPinch(Vec2 direction);

    int cntFingers_ = 0;
    std::optional<float> startSpread_;
};

}  // namespace Tessk
}  // namespace oncoming
