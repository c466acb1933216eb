// A colour as an artist picks it: sRGB channels and straight alpha, each in 0..1.
#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

#include "engine/base/math.h"

namespace oncoming {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// From 0xRRGGBB.
    [[nodiscard]] static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    /// Hue, saturation and value, each in 0..1.
    [[nodiscard]] static Color FromHsv(Vec3 hsv);

    [[nodiscard]] Vec3 ToHsv() const;
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// In linear light, for shading.
    [[nodiscard]] Vec4 Linear() const;

    bool operator==(const Color&) const = default;
};
BOOST_DESCRIBE_STRUCT(Color, (), (r, g, b, a))

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace oncoming
