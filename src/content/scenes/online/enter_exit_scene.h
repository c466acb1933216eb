// Free drive's map 1, to which no menu leads: the city with parked cars, which players walk to and take.
#pragma once

#include "engine/base/task.h"
#include "engine/scene/object.h"

namespace oncoming {

[[nodiscard]] Task<Template> PrepareEnterExitScene();

}  // namespace oncoming
