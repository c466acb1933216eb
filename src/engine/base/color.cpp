/*
 * Converts between sRGB channels, HSV and linear light; HSV carries no alpha, and linear light
 * keeps it unchanged.
 */
#include "engine/base/color.h"

namespace oncoming {

Color Color::FromHsv(Vec3 hsv) {
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hsv.x * 6, 6);
        return hsv.z * (1 - hsv.y * Clamp01(std::min(sector, 4 - sector)));
    };
    // Hue 0 gives sectors 5, 3 and 1: red stays at the full value, and the other two drop by the
    // saturation.
    return {channel(5), channel(3), channel(1)};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    if (chroma <= 0 || value <= 0) return {0, 0, value};
    // Negative between magenta and red, hence the `Repeat`: (1, 0, 0.5) gives -0.5, which wraps to
    // 5.5.
    const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    return {Repeat(sector, 6) / 6, chroma / value, value};
}

Vec4 Color::Linear() const {
    const auto decode = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return {decode(r), decode(g), decode(b), a};
}

}  // namespace oncoming
