// The city's blocks, the ring that closes it and the towers beyond.
#pragma once

#include "content/worlds/scenery/scenery.h"

namespace oncoming {

void AddBuildings(Scenery& scenery);

}  // namespace oncoming
