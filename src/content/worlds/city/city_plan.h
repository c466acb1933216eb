// The city's grid. Avenues cross at whole multiples of the pitch, and the square lies round the origin.
#pragma once

#include <vector>

#include "content/worlds/place.h"

namespace oncoming {

namespace CityPlan {

inline constexpr float kPitch = 110;
/// Avenues on each side of the middle one. A closed ring of buildings stands beyond the last.
inline constexpr int kAvenues = 4;
/// From the middle of an avenue to the kerb, and to the house fronts.
inline constexpr float kKerb = 8.5f;
inline constexpr float kFrontage = 13;
/// From the origin to the fronts of the ring, and to the edge of the square's own paving.
inline constexpr float kEdge = kAvenues * kPitch + kFrontage;
inline constexpr float kSquare = kPitch - kKerb;
/// The width of what the map and the lamplight cover.
inline constexpr float kArea = 2 * (kAvenues + 1) * kPitch;

/// Cars appear in boxes on each side of the square, this far from that side's middle.
inline constexpr std::array kGridBoxes{8.0f, -16.0f, 24.0f};

/// The middles of the blocks that have buildings, in districts that are culled as one.
[[nodiscard]] std::vector<std::vector<Vec3>> Districts();

/// Each side of the block at `center`, as a frame in its middle whose -z points to that side's avenue.
[[nodiscard]] std::array<Mat4, 4> SidesOf(Vec3 center);

/// The feet of a block's street lamps, with -z toward the avenue.
[[nodiscard]] std::vector<Mat4> LampsOf(Vec3 center);

[[nodiscard]] inline bool IsInSquare(Vec3 point) { return std::max(std::abs(point.x), std::abs(point.z)) < kSquare; }

}  // namespace CityPlan

}  // namespace oncoming
