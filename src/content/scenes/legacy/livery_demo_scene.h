// A stand-alone showing of the paint pickers on a few cars. No menu leads to it.
#pragma once

#include "engine/scene/object.h"

namespace oncoming {

void BuildLiveryDemoScene(Object& scene);

}  // namespace oncoming
