// The city's ground: avenues, pavements and the square, with the lamplight that falls on them.
#pragma once

#include "content/worlds/scenery/scenery.h"

namespace oncoming {

void AddStreets(Scenery& scenery);

}  // namespace oncoming
