// The first scene. It holds everything that lasts for the whole run, and goes on to the menu.
#pragma once

#include "engine/scene/object.h"

namespace oncoming {

void BuildStartUpScene(Object& scene);

}  // namespace oncoming
