// The portrait and distance that float above an opponent's car.
#pragma once

#include "engine/scene/object.h"

namespace oncoming {

void AddOpponentBadge(Object& car, float roofHeight);

}  // namespace oncoming
