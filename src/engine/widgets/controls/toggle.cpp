/*
 * Switches a toggle and, inside a group, turns off the others before it tells its own listeners.
 */
#include "engine/widgets/controls/toggle.h"

namespace oncoming {

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnWithoutNotify(on);
    if (const auto* group = GetObject().GetInParent<ToggleGroup>(); group && on) {
        for (Toggle* other : group->GetObject().GetAllInChildren<Toggle>(Inactive::Include)) {
            // Passing false skips the group branch, so this goes no deeper.
            if (other != this) other->SetOn(false);
        }
    }
    onValueChanged.Invoke(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    on_ = on;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

// In a group this asks for on, which does nothing if it is on already.
void Toggle::OnClick(const PointerEvent&) { SetOn(!on_ || GetObject().GetInParent<ToggleGroup>()); }

}  // namespace oncoming
