// The parts of the interface that outlast every scene.
#pragma once

#include "engine/scene/object.h"

namespace oncoming {

class PanelNoInternet;

/// What the other persistent components need of the shell.
struct Shell {
    /// Pop-ups are made here, above every screen but the loading screen.
    Ref<Object> popUps;
    Ref<PanelNoInternet> panelNoInternet;
};

/// Adds the sound players, the persistent canvas and the settings panel. `core` is the persistent object that carries
/// the settings store and the level manager.
Shell BuildShell(Object& scene, Object& core);

}  // namespace oncoming
