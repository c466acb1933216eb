// A typeface from the system's font folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace oncoming {

/// How much of each pixel a shape covers, in rows from the bottom up.
struct Coverage {
    Size2 size;
    Size2 corner;  ///< From the pen to the bottom left pixel.
    std::vector<std::uint8_t> values;
};

/// Fonts live as long as the program. Lengths are shares of the font size. For the main thread only.
class Font {
public:
    using Glyph = unsigned;

    /// `file` lies below /usr/share/fonts. A missing one is a `FatalError`.
    [[nodiscard]] static const Font& Load(const std::string& file);
    /// The plain face, which also stands in for the letters that another one lacks.
    [[nodiscard]] static const Font& Plain();
    [[nodiscard]] static const Font& Icons();

    explicit Font(const std::string& file);
    ~Font();

    /// 0 when the font lacks it.
    [[nodiscard]] Glyph GlyphOf(char32_t letter) const;
    /// For the icon font, as in "arrow-left". An unknown name is logged once.
    [[nodiscard]] Glyph GlyphNamed(const std::string& name) const;
    [[nodiscard]] float Advance(Glyph glyph) const;
    [[nodiscard]] float CapitalHeight() const;
    /// Above the baseline, the middle of the font's whole height: the middle of an icon.
    [[nodiscard]] float Middle() const;
    /// `shift` moves it right by a share of a pixel.
    [[nodiscard]] Coverage Rasterize(Glyph glyph, int pixelSize, float shift = 0) const;
    /// The distance to the glyph's edge, which lies at half the range.
    [[nodiscard]] Coverage DistanceField(Glyph glyph, int pixelSize) const;

private:
    struct Face;

    std::unique_ptr<Face> face_;
};

}  // namespace oncoming
