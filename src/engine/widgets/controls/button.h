// A control that is clicked.
#pragma once

#include "engine/widgets/controls/control.h"

namespace oncoming {

class Button final : public Control {
public:
    Event<> onClick;

private:
    void OnClick(const PointerEvent&) override { onClick.Invoke(); }
};

}  // namespace oncoming
