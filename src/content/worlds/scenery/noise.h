// Smooth random fields, the same on every run. Values lie in about -1..1, with a hill or hollow to each unit.
#pragma once

#include "engine/base/math.h"

namespace oncoming {

/// Each further octave adds detail of half the size and half the strength.
[[nodiscard]] float Noise(Vec3 point, int octaves = 1);
[[nodiscard]] inline float Noise(Vec2 point, int octaves = 1) { return Noise(Vec3(point, 0.37f), octaves); }

/// Repeats when `uv` passes 1. `cells`, the number of hills across, are powers of two; each `layer` is a new field.
[[nodiscard]] float TilingNoise(Vec2 uv, Size2 cells, int octaves, int layer = 0);

}  // namespace oncoming
