/*
 * Gives letters a font, a glyph and a width once, then breaks them into lines for whatever width
 * is asked. The constructor does the measuring, and Lines only slices the stored glyphs, so it can
 * be called again with other limits. Its lines are views into the paragraph and must not outlive
 * it.
 */
#include "engine/widgets/text/paragraph.h"

namespace oncoming {
namespace {

/// Keeps a text that was measured to fit from wrapping by a rounding error.
constexpr float kTolerance = 0.01f;

bool IsBreak(const Paragraph::Glyph& glyph) { return glyph.letter.code == ' ' || glyph.letter.code == '\n'; }

float WidthOf(std::span<const Paragraph::Glyph> glyphs) {
    float width = 0;
    for (const Paragraph::Glyph& glyph : glyphs) width += glyph.advance;
    return width;
}

/// How many of the glyphs go on the first line.
std::size_t LineLength(std::span<const Paragraph::Glyph> glyphs, float maxWidth, float maxWordWidth) {
    // 0 stands for no space yet; a space at the very start counts as none, as breaking there would
    // give an empty line.
    std::size_t lastSpace = 0;
    float width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].letter.code == '\n') return i;
        if (glyphs[i].letter.code == ' ') lastSpace = i;
        width += glyphs[i].advance;
        if (width <= maxWidth + kTolerance || i == 0) continue;
        // With glyphs of width 1, "ab cd" and a limit of 4, the fifth glyph goes over and the line
        // ends at index 2, before the space.
        if (lastSpace > 0) return lastSpace;
        const auto word =
            static_cast<std::size_t>(std::find_if(glyphs.begin() + 1, glyphs.end(), IsBreak) - glyphs.begin());
        // Six glyphs of width 1 with a limit of 4 stay whole if a word may be 8 wide, but are cut
        // after four if it may be 5.
        return WidthOf(glyphs.first(word)) <= maxWordWidth ? word : i;
    }
    return glyphs.size();
}

}  // namespace

Paragraph::Paragraph(const std::vector<Letter>& letters, const Font& font) {
    float lineWidth = 0;
    for (const Letter& letter : letters) {
        // A symbol comes from the icon font, and a letter that the font lacks from the plain one.
        const Font& face = letter.icon ? Font::Icons() : font.GlyphOf(letter.code) ? font : Font::Plain();
        const Font::Glyph index = letter.icon ? face.GlyphNamed(*letter.icon) : face.GlyphOf(letter.code);
        const bool endsLine = letter.code == '\n';
        glyphs_.push_back({&face, index, endsLine ? 0 : face.Advance(index), letter});
        lineWidth = endsLine ? 0 : lineWidth + glyphs_.back().advance;
        width_ = std::max(width_, lineWidth);
    }
}

std::vector<Paragraph::Line> Paragraph::Lines(float maxWidth, float maxWordWidth) const {
    std::vector<Line> lines;
    std::span<const Glyph> rest = glyphs_;
    do {
        const std::span<const Glyph> line = rest.first(LineLength(rest, maxWidth, maxWordWidth));
        lines.push_back({line, WidthOf(line)});
        rest = rest.subspan(line.size());
        // Drops the one space or line end at the break. "a\n\nb" thus keeps its empty middle line,
        // while a line end at the very end adds none.
        if (!rest.empty() && IsBreak(rest.front())) rest = rest.subspan(1);
    } while (!rest.empty());
    return lines;
}

}  // namespace oncoming
