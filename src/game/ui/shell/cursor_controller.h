// Keeps its widget under the mouse.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace oncoming {

class CursorController : public Component {
    void Update() override { GetObject().SetPosition(Vec3(Input::PointerPosition(), 0)); }
};

}  // namespace oncoming
