// Painted views of the campaign's locations, to stand behind their cards.
#pragma once

#include "engine/render/sprite.h"

namespace oncoming {

/// 0 is the coast and 1 the desert; 16 by 9.
[[nodiscard]] Sprite PaintPostcard(int locationIndex);

}  // namespace oncoming
