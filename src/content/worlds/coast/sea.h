// Water at height 0, wherever the land lies below it.
#pragma once

#include "content/worlds/highway/terrain.h"

namespace oncoming {

void AddSea(Scenery& scenery, const Terrain& terrain);

}  // namespace oncoming
