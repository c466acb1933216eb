// The camera and the ears of a driving scene.
#pragma once

#include "engine/scene/object.h"

namespace oncoming {

/// Add it before any car: a car reads the camera's distances when it wakes.
Object& AddChaseRig(Object& scene);

}  // namespace oncoming
