// The menu with the garage: the showroom, the shown car and every screen outside a race.
#pragma once

#include "engine/base/task.h"
#include "engine/scene/object.h"

namespace oncoming {

Task<Template> PrepareMenuScene();

}  // namespace oncoming
