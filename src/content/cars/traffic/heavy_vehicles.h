// The slab-sided traffic: a van, a lorry with its trailer, and a coach.
#pragma once

#include "content/cars/traffic/traffic_body.h"

namespace oncoming {

[[nodiscard]] TrafficBody MakeVan();
[[nodiscard]] TrafficBody MakeLorry();
/// In the space of the lorry that it is hitched to.
[[nodiscard]] TrafficBody MakeTrailer();
[[nodiscard]] TrafficBody MakeCoach();

}  // namespace oncoming
