/*
 * Sums octaves of the library's Perlin noise, for plain fields and for ones that tile.
 */
#include "content/worlds/scenery/noise.h"

#include <stb_perlin.h>

namespace oncoming {
namespace {

/// The library's noise seldom passes 0.65.
constexpr float kGain = 1.5f;

float Octaves(Vec3 point, Size2 period, int octaves, int seed) {
    float sum = 0;
    float strength = kGain;
    // The period doubles along with the point, so each octave still repeats at the same `uv`. A
    // period of 0 asks for no tiling.
    for (int i = 0; i < octaves; ++i, point *= 2, period *= 2, strength /= 2) {
        sum += strength * stb_perlin_noise3_seed(point.x, point.y, point.z, period.x, period.y, 0, seed + i);
    }
    return sum;
}

}  // namespace

float Noise(Vec3 point, int octaves) { return Octaves(point, {}, octaves, 0); }

float TilingNoise(Vec2 uv, Size2 cells, int octaves, int layer) {
    // Octaves use successive seeds, so 16 per layer keeps layers apart up to 16 octaves.
    return Octaves(Vec3(uv * Vec2(cells), 0.37f), cells, octaves, layer * 16);
}

}  // namespace oncoming
