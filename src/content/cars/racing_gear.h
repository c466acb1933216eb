// Makes a drivable car one that can race: its hub, bot, scoring, horn, flames, badge and map icon.
#pragma once

#include "content/cars/running_gear.h"

namespace oncoming {

/// After `AddRunningGear`, with the same numbers. It also adds the car's `NetworkView`.
void AddRacingGear(Object& car, const RunningGear& gear);

}  // namespace oncoming
