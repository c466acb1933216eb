// Road signs and hoardings along a highway, for both directions.
#pragma once

#include "content/worlds/highway/terrain.h"

namespace oncoming {

/// Whether a tree there would stand in a hoarding, or between it and the traffic.
[[nodiscard]] bool HidesHoarding(const GroundPoint& point);

/// None is put where `hasRoom` is false of the distance along the highway.
void AddSigns(Scenery& scenery, const Terrain& terrain, const std::function<bool(float)>& hasRoom);

}  // namespace oncoming
