// The coast: a road round a wooded island in the late afternoon, with two bridges and two villages.
#pragma once

#include "content/worlds/place.h"

namespace oncoming {

[[nodiscard]] Task<Place> PrepareCoast();

}  // namespace oncoming
