/*
 * Angles are degrees at the interface and become radians only around the trigonometric calls.
 * `Repeat` is the base of the angle wrapping, and `Normalized` returns an exact zero for a very
 * short vector, which the rotation builders compare against to choose a fallback.
 */
#include "engine/base/math.h"

namespace oncoming {
namespace {

constexpr float kShortest = 1e-6f;

float WholeTurn(float radians) {
    const float degrees = Repeat(radians * kRadToDeg, 360);
    // Rounding noise just below zero must not read as a full turn.
    return degrees > 360 - 1e-4f ? 0 : degrees;
}

}  // namespace

// Rounding down makes negative values wrap upwards: -30 over 360 is -30 + 360 = 330. A tiny
// negative value can round to `length` itself.
float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

// From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
// -20. Half a turn is always +180.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0f, target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The zero test matters for a negative `maxStep`, which would otherwise lead to a division by
    // zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsFinite(Quat q) { return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w); }

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kShortest ? v / length : Vec3();
}

Vec2 Normalized(Vec2 v) { return Normalized(Vec3(v, 0)); }

Vec3 ProjectOnPlane(Vec3 v, Vec3 unitNormal) { return v - unitNormal * glm::dot(v, unitNormal); }

// Needs no unit vectors, since both lengths scale the two arguments alike.
float Angle(Vec3 a, Vec3 b) { return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg; }

// A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
// `acos` defined when rounding exceeds 1.
float Angle(Quat a, Quat b) { return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * kRadToDeg; }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float level = std::hypot(m[2].x, m[2].z);
    // `level` is never negative, so pitch stays within a quarter turn of level. Angles beyond that
    // return as an equal rotation: (100, 0, 0) gives (80, 180, 180).
    const float pitch = WholeTurn(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
    if (level < 1e-4f) return {pitch, WholeTurn(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WholeTurn(std::atan2(m[2].x, m[2].z)), WholeTurn(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `z` or zero, so another axis gives the sideways direction, chosen not to
    // be nearly parallel to `z` itself.
    if (x == Vec3()) x = Normalized(ProjectOnPlane(std::abs(z.x) < 0.9f ? kRight : kForward, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations take the first branch unless `maxDegrees` is negative. With 90 degrees to go
    // and 30 allowed, `t` is 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace oncoming
