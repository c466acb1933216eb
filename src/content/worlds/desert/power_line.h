// Wooden poles with sagging wires, all the way round a highway.
#pragma once

#include "content/worlds/highway/terrain.h"

namespace oncoming {

void AddPowerLine(Scenery& scenery, const Terrain& terrain, float offset);

}  // namespace oncoming
