// One texture that holds glyphs and rounded corners at the size at which they are shown.
#pragma once

#include <map>

#include "engine/render/sprite.h"
#include "engine/widgets/text/font.h"

namespace oncoming {

/// When it is full it starts a new texture; what was drawn with the old one keeps that alive.
class Atlas {
public:
    struct Cell {
        TexturePtr texture;
        Rect uv;
        Rect pixels;  ///< From the pen, for a glyph.
    };

    /// How many positions within a pixel a glyph is drawn for.
    static constexpr int kShifts = 4;
    static constexpr int kDistanceFieldSize = 96;

    [[nodiscard]] static Atlas& Shared();
    /// For the game loop: frees the texture.
    static void Shutdown() { Shared() = {}; }

    [[nodiscard]] const Cell& Glyph(const Font& font, Font::Glyph glyph, int pixelSize, int shift);
    [[nodiscard]] const Cell& DistanceField(const Font& font, Font::Glyph glyph);
    /// A square with rounded corners `reach` wide and two straight pixels between them. An `outline` of 0 is solid.
    [[nodiscard]] const Cell& Box(int reach, int radius, int outline);

private:
    using Key = std::tuple<const Font*, int, int, int>;

    template <class Make>
    const Cell& Find(const Key& key, Make make);
    Cell Store(const Coverage& coverage);

    TexturePtr texture_;
    std::map<Key, Cell> cells_;
    Size2 cursor_;
    int shelfHeight_ = 0;
};

}  // namespace oncoming
