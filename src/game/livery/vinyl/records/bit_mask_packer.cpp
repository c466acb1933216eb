/*
 * Moves numbers in and out of bit fields, with the masks as the sole description of the layout.
 * `Into` and `From` derive the shift from a mask's lowest set bit, and the public functions
 * combine them for a vinyl's fields and for colours. The masks must be contiguous and must not
 * overlap, since the packed parts are simply joined with OR.
 */
#include "game/livery/vinyl/records/bit_mask_packer.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace oncoming {

namespace BitMaskPacker {
namespace {

using enum PackedDataMask;

constexpr float kFullChannel = 255;

template <class Mask>
std::int64_t Into(Mask mask, std::int64_t number) {
    const auto bits = static_cast<std::int64_t>(mask);
    // The shift happens before the mask cuts the excess. In a nine-bit angle field 600 is kept as
    // 88, and -90 reads back as 422.
    return number << std::countr_zero(static_cast<std::uint64_t>(bits)) & bits;
}

template <class Mask>
int From(Mask mask, std::int64_t value) {
    const auto bits = static_cast<std::int64_t>(mask);
    return static_cast<int>((value & bits) >> std::countr_zero(static_cast<std::uint64_t>(bits)));
}

}  // namespace

std::int64_t Pack(const Fields& fields) {
    return Into(IsTextMask, fields.isText) | Into(ItalicMask, fields.italic) | Into(BoldMask, fields.bold) |
           Into(FlipXMask, fields.flipX) | Into(FontIndexMask, fields.fontIndex) |
           Into(StickerIndexMask, fields.stickerIndex) | Into(XAngleMask, fields.xAngle) |
           Into(YAngleMask, fields.yAngle);
}

Fields Unpack(std::int64_t value) {
    const auto flag = [=](PackedDataMask mask) { return From(mask, value) != 0; };
    // These values are matched by position, so their order must follow the members of `Fields`.
    return {flag(IsTextMask),        flag(ItalicMask),           flag(BoldMask),
            flag(FlipXMask),         From(FontIndexMask, value), From(StickerIndexMask, value),
            From(XAngleMask, value), From(YAngleMask, value)};
}

MaskedValue GetValueFromMask(std::int64_t value, PackedDataMask mask) {
    switch (mask) {
        case IsTextMask:
        case ItalicMask:
        case BoldMask:
        case FlipXMask:
            return {.check = From(mask, value) != 0};
        case FontIndexMask:
        case StickerIndexMask:
        case XAngleMask:
        case YAngleMask:
            return {.number = From(mask, value)};
    }
    // Reached by a value that is no single member, such as two flags combined.
    throw std::out_of_range("mask: " + std::to_string(static_cast<std::int64_t>(mask)));
}

std::uint32_t PackColor(Color color) {
    const auto byte = [](std::uint32_t mask, float channel) {
        // Truncation makes 0.5 * 255 = 127.5 into 127, which unpacks as about 0.498.
        return static_cast<std::uint32_t>(Into(mask, Truncate(Clamp01(channel) * kFullChannel)));
    };
    return byte(RedMask, color.r) | byte(GreenMask, color.g) | byte(BlueMask, color.b) | byte(AlphaMask, color.a);
}

Color UnpackColor(std::uint32_t value) {
    const auto channel = [=](std::uint32_t mask) { return static_cast<float>(From(mask, value)) / kFullChannel; };
    return {channel(RedMask), channel(GreenMask), channel(BlueMask), channel(AlphaMask)};
}

}  // namespace BitMaskPacker

}  // namespace oncoming
