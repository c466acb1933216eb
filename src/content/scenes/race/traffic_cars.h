// The templates of the traffic: cars, lorries with trailers, and buses.
#pragma once

#include "game/race/traffic/traffic_vehicle_manager.h"

namespace oncoming {

/// Makes their meshes on worker threads.
[[nodiscard]] Task<VehiclePool> PrepareTrafficCars();

}  // namespace oncoming
