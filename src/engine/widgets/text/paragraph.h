// A text turned into glyphs and broken into lines. Lengths are shares of the font size.
#pragma once

#include <span>

#include "engine/widgets/text/font.h"
#include "engine/widgets/text/markup.h"

namespace oncoming {

class Paragraph {
public:
    static constexpr float kLineHeight = 1.25f;

    struct Glyph {
        const Font* font = nullptr;
        Font::Glyph index = 0;
        float advance = 0;
        Letter letter;
    };

    struct Line {
        std::span<const Glyph> glyphs;
        float width = 0;
    };

    Paragraph() = default;
    Paragraph(const std::vector<Letter>& letters, const Font& font);

    [[nodiscard]] std::span<const Glyph> Glyphs() const { return glyphs_; }
    /// Breaks at line ends, and at the last space that keeps a line within `maxWidth`. A word that is wider than
    /// `maxWordWidth` is broken where it reaches `maxWidth`; a narrower one sticks out. There is always a line.
    [[nodiscard]] std::vector<Line> Lines(float maxWidth, float maxWordWidth) const;
    /// Of the widest line when nothing is wrapped.
    [[nodiscard]] float Width() const { return width_; }

private:
    std::vector<Glyph> glyphs_;
    float width_ = 0;
};

}  // namespace oncoming
