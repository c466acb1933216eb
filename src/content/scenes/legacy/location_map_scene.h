// The flat map of the locations, which no menu leads to.
#pragma once

#include "engine/scene/object.h"

namespace oncoming {

void BuildLocationMapScene(Object& scene);

}  // namespace oncoming
