// Sounds the horn while its control, or the H key, is held.
#pragma once

#include "engine/input/input.h"
#include "engine/widgets/controls/control.h"
#include "game/core/input/input_manager.h"

namespace oncoming {

class HornButton : public Component {
    static void Hold(bool held) {
        if (held != InputManager::Beep.Value()) InputManager::BeepTurnCondition(held);
    }

    void Update() override { Hold(GetObject().Require<Control>().IsPressed() || Input::KeyHeld(Key::H)); }
    void OnDisable() override { Hold(false); }
};

}  // namespace oncoming
