// The little faces that players send to each other. Peers know them by their place in the list.
#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace oncoming {

[[nodiscard]] std::vector<Sprite> PaintEmotes();

}  // namespace oncoming
