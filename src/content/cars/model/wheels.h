// Tyres, rims and brakes. The axle is x, and the outer face looks along +x.
#pragma once

#include "content/cars/model/sketch.h"

namespace oncoming {

inline constexpr int kRimDesigns = 10;
inline constexpr int kWheelSides = 24;
inline constexpr int kDistantWheelSides = 10;
/// The rim's radius as a share of the tyre's, at the two ends of the tyre's blend shape.
inline constexpr Vec2 kRimShare{0.56f, 0.76f};
/// Rims and brakes are made at this share, and scaled down from it to 0.7..0.95.
inline constexpr float kUnscaledRimShare = 0.8f;

struct WheelSize {
    float radius = 0.32f;
    float width = 0.22f;
};

[[nodiscard]] MeshData Tyre(WheelSize size, int sides);
/// Its vertex colours darken the rim's own colour.
[[nodiscard]] MeshData Rim(int design, WheelSize size, int sides);
/// Flat spokes on a dark disc.
[[nodiscard]] MeshData DistantRim(int design, WheelSize size);
/// The disc and the caliper, which lies towards -z.
[[nodiscard]] MeshData Brake(WheelSize size, bool sporty);
/// Tyre and rim in one, for a car that is only seen in passing.
[[nodiscard]] MeshData PlainWheel(WheelSize size, int sides);

}  // namespace oncoming
