// The player on foot.
#pragma once

#include "engine/scene/object.h"

namespace oncoming {

inline constexpr char kPedestrianPath[] = "Pedestrian";

/// A template that can be created on the network.
void BuildPedestrian(Object& person);

}  // namespace oncoming
