// A filling station with a diner, a tall sign and a water tower.
#pragma once

#include "content/worlds/scenery/scenery.h"

namespace oncoming {

/// It faces -z of `frame`, where the road is.
void AddFuelStop(Scenery& scenery, const Mat4& frame);

}  // namespace oncoming
