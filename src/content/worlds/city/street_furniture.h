// What stands in the city's streets: lamps, signals, trees, and the square's floodlights and monument.
#pragma once

#include "content/worlds/scenery/scenery.h"

namespace oncoming {

void AddStreetFurniture(Scenery& scenery);

/// The feet of the masts round the square.
[[nodiscard]] std::vector<Vec3> FloodlightMasts();

}  // namespace oncoming
