// A stage for the loot-box show. No menu leads to it.
#pragma once

#include "engine/scene/object.h"

namespace oncoming {

void BuildLootBoxScene(Object& scene);

}  // namespace oncoming
