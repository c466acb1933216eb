/*
 * Decides whether a control answers the pointer: a press is remembered if the control was
 * interactable at that moment, while a click asks again and also needs the control live.
 */
#include "engine/widgets/controls/control.h"

#include "engine/widgets/canvas_group.h"

namespace oncoming {

bool Control::IsInteractable() const {
    // Starts at the control's own object, so a group beside the control counts too.
    for (const Object* object = &GetObject(); object; object = object->Parent()) {
        if (const auto* group = object->Get<CanvasGroup>(); group && !group->interactable) return false;
    }
    return interactable;
}

void Control::OnPointerDown(const PointerEvent&) { pressed_ = IsInteractable(); }

void Control::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Control::OnPointerClick(const PointerEvent& event) {
    if (IsLive() && IsInteractable()) OnClick(event);
}

}  // namespace oncoming
