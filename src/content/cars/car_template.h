// The template from which a model's cars are made: body, cabin, wheels and running gear, but no kit.
#pragma once

#include "content/cars/running_gear.h"
#include "game/core/cars/vehicle_enums.h"

namespace oncoming {

/// With lamp materials of its own, and no wheel models yet.
[[nodiscard]] RunningGear RunningGearOf(VehicleName name);

/// Makes the meshes, which is the slow part; any thread may call this. The template shares them among its cars.
[[nodiscard]] Template MakeCarTemplate(VehicleName name);

}  // namespace oncoming
