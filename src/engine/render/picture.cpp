/*
 * Makes, decodes, encodes and resamples pictures whose rows run from the bottom up. The file
 * formats put the top row first, so decoding and encoding both turn the rows over. Sizes are
 * checked once in the constructor, and `At` checks its coordinates on each call through `IndexOf`.
 */
#include "engine/render/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/files.h"

namespace oncoming {
namespace {

constexpr int kChannels = sizeof(Pixel);

// Clamped first, since converting a float outside the byte's range is undefined; the added half
// rounds to the nearest, so 0.5 becomes 128.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); }

bool IsPngOrJpeg(std::string_view bytes) { return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8\xFF"); }

}  // namespace

Pixel Pixel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Pixel Pixel::Premultiplied() const {
    const auto scale = [this](int channel) { return static_cast<std::uint8_t>((channel * a + 127) / 255); };
    return {scale(r), scale(g), scale(b), a};
}

// Whole bytes lose detail on the way: 200 at alpha 128 premultiplies to 100 and comes back as 199.
// The cap holds a channel that is larger than its alpha to 255.
Pixel Pixel::Unpremultiplied() const {
    if (a == 0 || a == 255) return *this;
    const auto scale = [this](int channel) {
        return static_cast<std::uint8_t>(std::min((channel * 255 + a / 2) / a, 255));
    };
    return {scale(r), scale(g), scale(b), a};
}

Picture::Picture(Size2 size, Color fill) : size_(size) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
        throw std::invalid_argument(fmt::format("a picture cannot be {} x {} pixels", size.x, size.y));
    }
    // The check above keeps this product within an int: 8192 squared is 67,108,864.
    pixels_.assign(static_cast<std::size_t>(size.x * size.y), Pixel::From(fill));
}

Picture Picture::Decode(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = Truncate(static_cast<double>(bytes.size()));
    Size2 size;
    if (!IsPngOrJpeg(bytes) || !stbi_info_from_memory(data, length, &size.x, &size.y, nullptr)) {
        throw std::runtime_error("not a PNG or JPEG picture");
    }
    // Built from the size in the header, so an oversized picture is refused before its pixels are
    // decoded.
    Picture picture(size);
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rows(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, kChannels), stbi_image_free);
    if (!rows || size != picture.size_) throw std::runtime_error("the picture is damaged");
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(&picture.At(0, size.y - 1 - y), rows.get() + y * size.x * kChannels, size.x * sizeof(Pixel));
    }
    return picture;
}

Picture Picture::Load(const std::filesystem::path& path) { return Decode(ReadFile(path)); }

std::string Picture::EncodePng() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int length) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(length));
    };
    // Starting at the top row with a negative stride makes the encoder walk back through memory:
    // for 3 by 2 pixels, from index 3 in steps of -12 bytes.
    const Pixel* topRow = &pixels_[IndexOf(0, size_.y - 1)];
    if (!stbi_write_png_to_func(append, &bytes, size_.x, size_.y, kChannels, topRow, -size_.x * kChannels)) {
        throw std::runtime_error("the picture cannot be encoded");
    }
    return bytes;
}

void Picture::SavePng(const std::filesystem::path& path) const { WriteFile(path, EncodePng()); }

void Picture::Paste(const Picture& patch, Size2 corner) {
    for (int y = 0; y < patch.size_.y; ++y) {
        for (int x = 0; x < patch.size_.x; ++x) At(corner.x + x, corner.y + y) = patch.At(x, y);
    }
}

Picture Picture::Resized(Size2 size) const {
    const Vec2 halfPixel = 0.5f / Vec2(size);
    return Generate(size, [&](Vec2 uv) {
        const Size2 from = glm::min(Size2((uv - halfPixel) * Vec2(size_) + 0.5f), size_ - 1);
        // At least one old pixel is covered, even when enlarging. Halving a width of 4 makes new
        // pixel 0 cover old pixels 0 and 1.
        const Size2 to = glm::clamp(Size2((uv + halfPixel) * Vec2(size_) + 0.5f), from + 1, size_);
        Color sum = kClear;
        for (int y = from.y; y < to.y; ++y) {
            // Summed premultiplied, so that transparent pixels lend no colour: opaque red beside a
            // clear pixel becomes red at half alpha.
            for (int x = from.x; x < to.x; ++x) sum = sum + At(x, y).Premultiplied().ToColor();
        }
        const auto count = static_cast<float>((to.x - from.x) * (to.y - from.y));
        return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a / count) : kClear;
    });
}

std::size_t Picture::IndexOf(int x, int y) const {
    // Each axis is tested by itself, since an x equal to the width would otherwise name the next
    // row's first pixel.
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) throw std::out_of_range("a pixel outside the picture");
    return static_cast<std::size_t>(y * size_.x + x);
}

}  // namespace oncoming
