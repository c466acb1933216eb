// Fades or locks an object's widgets, and those below it, as one.
#pragma once

#include "engine/scene/component.h"

namespace oncoming {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// False disables every control.
    bool interactable = true;
    /// False lets the pointer through.
    bool blocksPointer = true;
};

}  // namespace oncoming
