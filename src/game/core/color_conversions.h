// Colours as bytes on the wire and as text in markup. Alpha is always dropped.
#pragma once

#include <array>
#include <span>
#include <string>

#include <fmt/format.h>

#include "engine/base/color.h"

namespace oncoming::Extensions {

/// Truncated, and only the low eight bits: peers rely on exactly this.
[[nodiscard]] inline std::array<std::uint8_t, 3> ColorToBytes(Color color) {
    const auto narrow = [](float channel) { return static_cast<std::uint8_t>(Truncate(channel * 255)); };
    return {narrow(color.r), narrow(color.g), narrow(color.b)};
}

[[nodiscard]] inline Color BytesToColor(std::span<const std::uint8_t, 3> bytes) {
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, 1};
}

[[nodiscard]] inline std::array<float, 3> ColorToFloats(Color color) { return {color.r, color.g, color.b}; }

/// "#RRGGBB".
[[nodiscard]] inline std::string ColorToHex(Color color) {
    const auto round = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", round(color.r), round(color.g), round(color.b));
}

[[nodiscard]] inline std::string TextToColorText(std::string_view text, Color color) {
    return fmt::format("<color={}>{} </color> ", ColorToHex(color), text);
}

}  // namespace oncoming::Extensions
