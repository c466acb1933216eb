// The player's hands: the on-screen controls, the keyboard and the tilt of the device, merged.
#pragma once

#include <optional>

#include "engine/base/run.h"
#include "vehicle/controls/driver_input.h"

namespace oncoming {

struct PlayerControls {
    /// Written by the pedals, buttons, wheel and joystick on the screen.
    static inline PerRun<DriverInput> onScreen;
    /// While set, it takes the place of everything else.
    static inline PerRun<std::optional<DriverInput>> autopilot;

    [[nodiscard]] static DriverInput Read();
};

}  // namespace oncoming
