// The flags that marshals wave at a race, as the older vinyl editor offers them.
#pragma once

#include "engine/render/sprite.h"

namespace oncoming {

inline constexpr int kRacingFlags = 8;

/// Chequered, green, yellow, red, blue with its stripe, white, black with the orange disc, and the half-black one.
[[nodiscard]] Sprite PaintRacingFlag(int flag);

}  // namespace oncoming
