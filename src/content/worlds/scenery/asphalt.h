// The road surface; see assets/shaders/road.glsl for what its meshes must hold.
#pragma once

#include "engine/render/material.h"

namespace oncoming {

[[nodiscard]] MaterialPtr MakeAsphalt(Color middleLine);

}  // namespace oncoming
