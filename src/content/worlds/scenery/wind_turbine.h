// Wind turbines whose rotors turn.
#pragma once

#include "content/worlds/scenery/scenery.h"

namespace oncoming {

/// Each frame is at the foot of a mast, with the wind along z.
void AddWindTurbines(Scenery& scenery, const std::vector<Mat4>& frames);

}  // namespace oncoming
