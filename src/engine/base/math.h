// Vectors and rotations. Space is left-handed (x right, y up, z forward) and angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace oncoming {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size2 = glm::ivec2;
using Quat = glm::quat;  ///< Default-constructs to no rotation.
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// An upright rectangle with y pointing up.
struct Rect {
    Vec2 min;
    Vec2 max;

    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] Vec2 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< Unit length.

    [[nodiscard]] Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Not-a-number gives 0.
[[nodiscard]] constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

/// `t` is clamped to 0..1.
template <class T>
[[nodiscard]] constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, clamped to 0..1.
[[nodiscard]] constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 0 at `from`, 1 at `to`, and flat at both ends.
[[nodiscard]] constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// The share of a gap that closes in `seconds` when it shrinks at `rate` a second, whatever the frame rate.
[[nodiscard]] inline float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// Truncates toward zero. Saturates where a plain cast is undefined; not-a-number gives 0.
template <std::integral Int = int>
[[nodiscard]] constexpr Int Truncate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

/// Halves go to the even neighbour.
[[nodiscard]] inline int RoundToInt(float value) { return Truncate(std::nearbyint(value)); }

template <std::signed_integral Int>
[[nodiscard]] constexpr Int SaturatingAdd(Int a, std::type_identity_t<Int> b) {
    Int sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

/// The remainder in 0..length, for negative values too.
[[nodiscard]] float Repeat(float value, float length);
/// The shortest turn between two angles, in -180..180.
[[nodiscard]] float DeltaAngle(float from, float to);
[[nodiscard]] float MoveTowards(float current, float target, float maxStep);
[[nodiscard]] Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

[[nodiscard]] bool IsFinite(Vec3 v);
[[nodiscard]] bool IsFinite(Quat q);
/// A vector too short to have a direction gives zero.
[[nodiscard]] Vec3 Normalized(Vec3 v);
[[nodiscard]] Vec2 Normalized(Vec2 v);
[[nodiscard]] Vec3 ProjectOnPlane(Vec3 v, Vec3 unitNormal);
/// In 0..180.
[[nodiscard]] float Angle(Vec3 a, Vec3 b);
[[nodiscard]] float Angle(Quat a, Quat b);
/// In -180..180; positive is clockwise when looking down from the tip of `axis`.
[[nodiscard]] float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

[[nodiscard]] Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
[[nodiscard]] Quat Euler(Vec3 degrees);
[[nodiscard]] inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
/// The inverse of `Euler`, each angle in 0..360.
[[nodiscard]] Vec3 ToEuler(Quat rotation);
/// Points z along `forward`. A zero vector gives no rotation.
[[nodiscard]] Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Takes the short way round; `t` is clamped to 0..1.
[[nodiscard]] Quat Slerp(Quat from, Quat to, float t);
[[nodiscard]] Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Scales, then turns, then moves.
[[nodiscard]] Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

}  // namespace oncoming
