// Switches for finding out what a race spends its time on. No screen of the game has them.
#pragma once

#include "engine/scene/behaviour.h"

namespace oncoming {

/// Each skips what is not there.
class OptimizationButtons : public Component {
public:
    void DisableCarControllers();
    void DisableCars();
    void DisableDontDestroyCanvas();
    void DisableCanvasRace();
};

/// What the editor makes of a new script: it does nothing, and is kept so that scenes which carry it still load.
class NewBehaviourScript : public Component {};

/// The U key goes one above the highest quality of the settings, until they apply their own again.
class SetUltra : public Component {
    void Update() override;
};

}  // namespace oncoming
