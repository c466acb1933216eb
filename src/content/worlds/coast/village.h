// The buildings of the coast: whitewashed houses under tiled roofs, a church, boats and lighthouses.
#pragma once

#include "content/worlds/highway/terrain.h"

namespace oncoming {

/// Metres along the road from its middle to each end.
inline constexpr float kVillageReach = 180;

void AddVillage(Scenery& scenery, const Terrain& terrain, float middle);
void AddLighthouse(Scenery& scenery, const Mat4& frame);

}  // namespace oncoming
