/*
 * Feeds `InputManager` from pointer events: two fingers on a `Tessk::DragHandler` set the zoom,
 * and any other number passes on the `OrbitArea`'s direction.
 */
#include "game/core/input/input_manager.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/widgets/canvas.h"
#include "vehicle/controls/on_screen_controls.h"

namespace oncoming {

Vec2 InputDragManager::Sensetivity() { return Canvas::kReferenceSize / Vec2(Screen::size); }

void InputDragDelta::OnDrag(const PointerEvent& event) {
    const Vec2 delta = event.delta * InputDragManager::Sensetivity();
    InputManager::SetDirection(delta.x, delta.y);
}

void Tessk::DragHandler::OnDrag(const PointerEvent&) {
    const auto touches = Input::Touches();
    // The touch list is checked as well as the count, because its second entry is read below.
    if (cntFingers_ != 2 || touches.size() < 2) return EndPinch(OrbitArea::input);

    const float spread = glm::distance(touches[0].position, touches[1].position);
    // The first two-finger event sets the reference: from 200, a spread of 250 gives -1 and 150
    // gives 1.
    if (!startSpread_) startSpread_ = spread;
    InputManager::CameraZoom.SetValue(spread <= *startSpread_ ? 1 : -1);
}

void Tessk::DragHandler::EndPinch(Vec2 direction) {
    startSpread_.reset();
    InputManager::CameraZoom.SetValue(0);
    InputManager::SetDirection(direction.x, direction.y);
}

}  // namespace oncoming
