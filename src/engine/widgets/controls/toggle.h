// A control that is on or off.
#pragma once

#include "engine/widgets/controls/control.h"

namespace oncoming {

/// Of the toggles below its object, turning one on turns the others off, and a click never turns one off.
class ToggleGroup final : public Component {};

class Toggle final : public Control {
public:
    /// Each is shown only in its state; either may be empty.
    Ref<Object> onLook;
    Ref<Object> offLook;
    Event<bool> onValueChanged;

    [[nodiscard]] bool IsOn() const { return on_; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

private:
    void OnEnable() override { SetOnWithoutNotify(on_); }
    void OnClick(const PointerEvent&) override;

    bool on_ = false;
};

}  // namespace oncoming
