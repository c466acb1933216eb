// The desert: a road among dunes and mesas under a low sun, with rock arches and two fuel stops.
#pragma once

#include "content/worlds/place.h"

namespace oncoming {

[[nodiscard]] Task<Place> PrepareDesert();

}  // namespace oncoming
