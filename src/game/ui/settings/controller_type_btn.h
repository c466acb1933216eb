// Buttons that stand for one option each, and the on/off switch that is made of two of them.
#pragma once

#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace oncoming {

/// Has a selected and an unselected look. Any of its widgets may be missing.
class ControllerTypeBtn : public Component {
public:
    Ref<Image> button;  ///< The background.
    Ref<Image> image;
    Ref<Button> buttonB;
    Ref<Label> textLabel;
    Sprite enable_ImSprite, disable_ImSprite;
    Sprite enable_ButtonSprite, disable_ButtonSprite;
    Event<> onClick;
    bool choosenBtn = false;

    void Activate(bool selected);

protected:
    void Awake() override;
};

/// Also has a pressed look, and two looks for while it is locked.
class ControllerToggle : public ControllerTypeBtn, public PressHandler {
public:
    Sprite onPress_ButtonSprite;
    Sprite disableOff_ButtonSprite, disableChoosed_ButtonSprite;

    void DisableBtnChoosed() { button->sprite = disableChoosed_ButtonSprite; }
    void DisableAll() { button->sprite = disableOff_ButtonSprite; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Sprite olderSprite_;
};

class SwitcherController : public Component {
public:
    Ref<ControllerToggle> on;
    Ref<ControllerToggle> off;
    bool condition = false;
    /// Also for a press on the side that is on already.
    Event<bool> onClick;

    /// Raises nothing.
    void SetState(bool isOn);

private:
    void Awake() override;
};

}  // namespace oncoming
