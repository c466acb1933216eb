/*
 * Turns the frame's touches and the wheel into calls on the handlers of the widgets under them. A
 * touch that begins is hit-tested once, and the nearest ancestors that handle presses and drags
 * are remembered for that finger until it lifts. Later touches go to those remembered objects,
 * wherever the finger is by then. The hit test lays out the canvases first, so it works on current
 * rectangles.
 */
#include "engine/widgets/pointer.h"

#include <map>
#include <ranges>

#include "engine/base/failure.h"
#include "engine/base/run.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"

namespace oncoming::Pointer {
namespace {

/// Canvas units that a press may wander before it becomes a drag.
constexpr float kDragThreshold = 10;

// The two targets are found apart and may differ: a button inside a draggable list is `pressed`
// while the list is `dragged`. Either may be null.
struct Finger {
    Vec2 pressPosition;
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool dragging = false;
};

// By finger id. An entry is made at a finger's first touch and erased when it ends, so an id can
// be used again.
PerRun<std::map<int, Finger>, RunLevel::Engine> fingers;

template <class Handler>
bool Handles(const Object& object) {
    return std::ranges::any_of(object.GetAll<Component>(), [](Component* component) {
        return component->IsLive() && dynamic_cast<Handler*>(component);
    });
}

template <class Handler>
Object* NearestWith(Object* object) {
    while (object && !Handles<Handler>(*object)) object = object->Parent();
    return object;
}

/// Also to an object that has been hidden meanwhile, so that a press always ends.
template <class Handler, class Method, class Argument>
void Send(const Ref<Object>& target, Method Handler::* method, const Argument& argument) {
    if (!target) return;
    for (Component* component : target->GetAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->Enabled()) Guarded(target->Path(), [&] { (handler->*method)(argument); });
    }
}

// Children are tried before the object itself and the last child first, so what is found first
// lies in front. An inactive object, or a group that lets the pointer through, takes its whole
// subtree out of the test.
Object* HitIn(Object& object, Vec2 position) {
    const auto* group = object.Get<CanvasGroup>();
    if (!object.ActiveSelf() || (group && !group->blocksPointer)) return nullptr;
    const auto* widget = object.Get<Widget>();
    const bool inside = widget && Rect{{0, 0}, {1, 1}}.Contains(widget->ShareAt(position));
    // Only a clipping widget rules out its children here; otherwise a child that sticks out of its
    // parent can still be hit.
    if (widget && widget->clipsChildren && !inside) return nullptr;
    for (int index = object.ChildCount() - 1; index >= 0; --index) {
        if (Object* hit = HitIn(object.Child(index), position)) return hit;
    }
    // `inside` is true only with a widget, so it has to be tested before `widget` is used.
    const bool stops =
        inside && (widget->blocksPointer || Handles<PressHandler>(object) || Handles<DragHandler>(object));
    return stops ? &object : nullptr;
}

void Press(Finger& finger, const PointerEvent& event) {
    Object* hit = HitAt(event.position);
    finger.pressed = NearestWith<PressHandler>(hit);
    finger.dragged = NearestWith<DragHandler>(hit);
    Send(finger.pressed, &PressHandler::OnPointerDown, event);
}

void Move(Finger& finger, const PointerEvent& event) {
    if (!finger.dragged || event.delta == Vec2()) return;
    if (!finger.dragging) {
        // The threshold is in canvas units and the positions are in pixels: at a screen scale of 2
        // the finger must get 20 pixels away.
        if (glm::distance(event.position, event.pressPosition) < kDragThreshold * Canvas::ScreenScale()) return;
        finger.dragging = true;
        // Another object that was pressed gets its up now and is forgotten, so that Lift sends it
        // neither a second up nor a click. If the same object handles both, its up waits for Lift.
        if (finger.pressed != finger.dragged)
            Send(std::exchange(finger.pressed, {}), &PressHandler::OnPointerUp, event);
        Send(finger.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(finger.dragged, &DragHandler::OnDrag, event);
}

void Lift(const Finger& finger, const PointerEvent& event) {
    // Decided before the up is sent, because that handler may move or hide widgets and so change
    // what is hit.
    const bool clicks = !finger.dragging && finger.pressed == NearestWith<PressHandler>(HitAt(event.position));
    Send(finger.pressed, &PressHandler::OnPointerUp, event);
    if (clicks) Send(finger.pressed, &PressHandler::OnPointerClick, event);
    if (finger.dragging) Send(finger.dragged, &DragHandler::OnEndDrag, event);
}

}  // namespace

Object* HitAt(Vec2 screenPosition) {
    Canvas::LayOutAll();
    const std::vector<Canvas*> canvases = Canvas::All();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (!canvas->IsOnScreen()) continue;
        if (Object* hit = HitIn(canvas->GetObject(), screenPosition)) return hit;
    }
    return nullptr;
}

bool IsOverInterface(Vec2 screenPosition) { return HitAt(screenPosition) != nullptr; }

bool IsOverInterface() { return IsOverInterface(Input::PointerPosition()); }

void Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        Finger& finger = fingers[touch.fingerId];
        // Must come before the event is built, which copies the press position from the finger.
        if (touch.phase == TouchPhase::Began) finger = {touch.position};
        const PointerEvent event{touch.fingerId, touch.position, touch.delta, finger.pressPosition};
        if (touch.phase == TouchPhase::Began) {
            Press(finger, event);
        } else {
            // Also runs for the touch that ends, so a last quick movement can still begin a drag,
            // which Lift then ends in the same frame.
            Move(finger, event);
        }
        if (touch.phase == TouchPhase::Ended) {
            Lift(finger, event);
            fingers.erase(touch.fingerId);
        }
    }
    if (Input::Wheel() != 0) {
        Send(NearestWith<WheelHandler>(HitAt(Input::PointerPosition())), &WheelHandler::OnWheel, Input::Wheel());
    }
}

}  // namespace oncoming::Pointer
