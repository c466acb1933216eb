// The garage: a dark round showroom whose strip lights are mirrored in the paint and the floor.
#pragma once

#include "engine/scene/object.h"

namespace oncoming {

/// Cameras must stay within this many metres of the middle, and under `kShowroomHeight`.
inline constexpr float kShowroomRadius = 14;
inline constexpr float kShowroomHeight = 6.5f;

/// With its light and a floor to stand on. The car belongs at the object's position.
void BuildShowroom(Object& object);

}  // namespace oncoming
