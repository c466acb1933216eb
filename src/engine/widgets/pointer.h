// How fingers reach widgets. Each finger has a target of its own, so several can be held at once.
#pragma once

#include "engine/base/math.h"

namespace oncoming {

class Object;

/// Pixels from the bottom left of the screen.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    Vec2 pressPosition;
};

// A component takes part by deriving from these as well. An event goes to the touched widget or its nearest ancestor
// that has a handler of that kind.

/// The order is down, up, click. A press that turns into a drag, or is lifted elsewhere, makes no click.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// `OnDrag` comes in each frame in which the finger has moved.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

namespace Pointer {

/// The frontmost widget that stops the pointer there; null over the bare scene.
[[nodiscard]] Object* HitAt(Vec2 screenPosition);
[[nodiscard]] bool IsOverInterface(Vec2 screenPosition);
/// For the first finger, or the mouse.
[[nodiscard]] bool IsOverInterface();

/// For the game loop: hands this frame's touches to their widgets.
void Dispatch();

}  // namespace Pointer
}  // namespace oncoming
