// The picture behind the loading screen: trails of head and tail lights on a road at dusk.
#pragma once

#include "engine/render/picture.h"

namespace oncoming {

[[nodiscard]] Picture PaintNightRoad();

}  // namespace oncoming
