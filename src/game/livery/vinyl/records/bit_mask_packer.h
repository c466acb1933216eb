// Packs a vinyl's flags and indexes into 64 bits, and its colour into 32.
#pragma once

#include <cstdint>

#include "engine/base/color.h"

namespace oncoming {

namespace BitMaskPacker {

inline constexpr std::uint32_t RedMask = 0xFF;
inline constexpr std::uint32_t GreenMask = 0xFF00;
inline constexpr std::uint32_t BlueMask = 0xFF0000;
inline constexpr std::uint32_t AlphaMask = 0xFF000000;

enum class PackedDataMask : std::int64_t {
    IsTextMask = 0x1,
    ItalicMask = 0x2,
    BoldMask = 0x4,
    FlipXMask = 0x8,
    FontIndexMask = 0x1F0,
    StickerIndexMask = 0x3FE00,
    XAngleMask = 0x7FC0000,
    YAngleMask = 0xFF8000000,
};

struct Fields {
    bool isText = false;
    bool italic = false;
    bool bold = false;
    bool flipX = false;
    int fontIndex = 0;
    int stickerIndex = 0;
    int xAngle = 0;
    int yAngle = 0;

    bool operator==(const Fields&) const = default;
};

/// A flag's mask gives only `check`, and a number's only `number`.
struct MaskedValue {
    int number = 0;
    bool check = false;
};

/// A number that does not fit keeps its low bits.
[[nodiscard]] std::int64_t Pack(const Fields& fields);
[[nodiscard]] Fields Unpack(std::int64_t value);
/// Throws for a mask that is no member.
[[nodiscard]] MaskedValue GetValueFromMask(std::int64_t value, PackedDataMask mask);

/// Channels are clamped to 0..1.
[[nodiscard]] std::uint32_t PackColor(Color color);
[[nodiscard]] Color UnpackColor(std::uint32_t value);

}  // namespace BitMaskPacker

}  // namespace oncoming
