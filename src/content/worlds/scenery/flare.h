// The glare of a lamp.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace oncoming {

/// Adds a flare `size` metres wide to `lamp`, which shines along its z axis. It shows within `reach` metres.
void AddFlare(Object& lamp, Color color, float size, float reach);

}  // namespace oncoming
