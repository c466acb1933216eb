// The city at dusk: avenues between blocks with lit windows, round a wide square for drifting.
#pragma once

#include "content/worlds/place.h"

namespace oncoming {

[[nodiscard]] Task<Place> PrepareCity();

}  // namespace oncoming
