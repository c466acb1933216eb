/*
 * Gives buttons their selected and pressed looks, and joins two of them into an on/off switch. A
 * tap on either side passes through that button's `onClick` to `SetState` and then to the switch's
 * own event; calling `SetState` directly raises no event.
 */
#include "game/ui/settings/controller_type_btn.h"

namespace oncoming {

void ControllerTypeBtn::Awake() {
    if (!buttonB) buttonB = GetObject().Add<Button>();
    buttonB->onClick.AddListener(this, [this] { onClick.Invoke(); });
}

void ControllerTypeBtn::Activate(bool selected) {
    if (image) image->sprite = selected ? enable_ImSprite : disable_ImSprite;
    if (button) button->sprite = selected ? enable_ButtonSprite : disable_ButtonSprite;
    if (textLabel) textLabel->color = selected ? kBlack : kWhite;
}

void ControllerToggle::OnPointerDown(const PointerEvent&) {
    // Keeps the sprite from before the press for `OnPointerUp` to restore.
    if (image) olderSprite_ = std::exchange(image->sprite, onPress_ButtonSprite);
}

void ControllerToggle::OnPointerUp(const PointerEvent&) {
    if (image) image->sprite = olderSprite_;
}

void SwitcherController::Awake() {
    for (const bool side : {true, false}) {
        (side ? on : off)->onClick.AddListener(this, [this, side] {
            // Set first, so that listeners already see the new `condition`.
            SetState(side);
            onClick.Invoke(side);
        });
    }
}

void SwitcherController::SetState(bool isOn) {
    on->Activate(isOn);
    off->Activate(!isOn);
    condition = isOn;
}

}  // namespace oncoming
