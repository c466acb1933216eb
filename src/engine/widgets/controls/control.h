// A widget that the player works. It and its children are drawn darker while it is pressed, and faint when disabled.
#pragma once

#include "engine/base/event.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/widget.h"

namespace oncoming {

class Control : public Component, public PressHandler {
public:
    bool interactable = true;
    /// False for a control that shows in a way of its own that it is held.
    bool darkensWhenPressed = true;

    /// Also false inside a canvas group that is not interactable.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool IsPressed() const { return pressed_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) final;

protected:
    void Awake() override { Widget::Of(GetObject()); }
    /// Only while it is live and interactable.
    virtual void OnClick(const PointerEvent&) {}

private:
    bool pressed_ = false;
};

}  // namespace oncoming
