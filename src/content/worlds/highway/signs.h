// Road signs and hoardings along a highway, for both directions.
#pragma once

#include "content/worlds/highway/terrain.h"

namespace oncoming {

/// None is put where `hasRoom` is false of the distance along the highway.
void AddSigns(Scenery& scenery, const Terrain& terrain, const std::function<bool(float)>& hasRoom);

}  // namespace oncoming
