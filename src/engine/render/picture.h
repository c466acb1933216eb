// An image in main memory, which any thread may make: sRGB with straight alpha. Pixel (0, 0) is at the bottom left.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace oncoming {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Channels are clamped to 0..1.
    [[nodiscard]] static Pixel From(Color color);
    [[nodiscard]] Color ToColor() const { return Color{1.0f * r, 1.0f * g, 1.0f * b, 1.0f * a} * (1 / 255.0f); }
    /// With the colour multiplied by the alpha, and back again.
    [[nodiscard]] Pixel Premultiplied() const;
    [[nodiscard]] Pixel Unpremultiplied() const;

    bool operator==(const Pixel&) const = default;
};

class Picture {
public:
    /// The longest side that is decoded or made.
    static constexpr int kLargestSide = 8192;

    Picture() = default;
    explicit Picture(Size2 size, Color fill = kClear);

    /// Asks `colorAt` for the colour at each pixel's centre, given as a texture coordinate.
    template <class ColorAt>
    [[nodiscard]] static Picture Generate(Size2 size, ColorAt colorAt) {
        Picture picture(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) picture.At(x, y) = Pixel::From(colorAt((Vec2(x, y) + 0.5f) / Vec2(size)));
        }
        return picture;
    }

    /// From PNG or JPEG bytes. Throws when they are neither, are damaged or are too large.
    [[nodiscard]] static Picture Decode(std::string_view bytes);
    [[nodiscard]] static Picture Load(const std::filesystem::path& path);
    [[nodiscard]] std::string EncodePng() const;
    void SavePng(const std::filesystem::path& path) const;

    [[nodiscard]] Size2 Size() const { return size_; }
    [[nodiscard]] bool Empty() const { return pixels_.empty(); }
    /// Row after row, from the bottom.
    [[nodiscard]] std::span<Pixel> Pixels() { return pixels_; }
    [[nodiscard]] std::span<const Pixel> Pixels() const { return pixels_; }
    /// Throws outside the picture.
    [[nodiscard]] Pixel& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
    [[nodiscard]] Pixel At(int x, int y) const { return pixels_[IndexOf(x, y)]; }

    /// Replaces the pixels under `patch`, whose bottom left goes to `corner`. Throws unless it fits.
    void Paste(const Picture& patch, Size2 corner);
    /// Each new pixel is the mean of those that it covers.
    [[nodiscard]] Picture Resized(Size2 size) const;

private:
    [[nodiscard]] std::size_t IndexOf(int x, int y) const;

    Size2 size_;
    std::vector<Pixel> pixels_;
};

}  // namespace oncoming
