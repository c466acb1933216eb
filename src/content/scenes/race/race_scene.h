// The race scenes: one for each campaign location, for races against a bot and online alike.
#pragma once

#include "content/worlds/place.h"

namespace oncoming {

[[nodiscard]] Task<Template> PrepareRaceScene(Place::Name placeName, int locationIndex);

}  // namespace oncoming
