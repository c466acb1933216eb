// The older vinyl editor, with a car to work on. No menu leads to it.
#pragma once

#include "engine/scene/object.h"

namespace oncoming {

void BuildVinylEditorScene(Object& scene);

}  // namespace oncoming
