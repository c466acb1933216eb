/*
 * Keeps one text, shapes it when it is first needed, and breaks and shrinks it to fit a rectangle.
 * The setters go through Show, which drops the shaped paragraph when the text changes; Shaped
 * builds it again on demand. Drawing and the caret both take their lines from Fit and their
 * positions from LineStart, so they agree. Paragraph lengths are in font sizes and become canvas
 * units when multiplied by the size.
 */
#include "engine/widgets/label.h"

#include "engine/base/text.h"
#include "engine/widgets/drawing/canvas_pen.h"

namespace oncoming {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::max();
/// A word up to this much wider than its line makes the text shrink; a longer one is broken.
constexpr float kLongestWholeWord = 1.5f;
constexpr float kShrinkStep = 0.92f;
constexpr float kSmallestSize = 4;
/// Of the font size.
constexpr float kShadowDrop = 0.06f;

// Needs at least one line, since the maximum of an empty range is undefined.
float Widest(const std::vector<Paragraph::Line>& lines) {
    return std::ranges::max(lines, {}, &Paragraph::Line::width).width;
}

float HeightOf(const std::vector<Paragraph::Line>& lines) {
    return static_cast<float>(lines.size()) * Paragraph::kLineHeight;
}

}  // namespace

void Label::SetText(std::string text) {
    // Without a key, the language listener leaves this text alone.
    key_.clear();
    Show(std::move(text), false);
}

void Label::SetMarkup(std::string markup) {
    key_.clear();
    Show(std::move(markup), true);
}

void Label::SetKey(std::string key, TextArguments arguments) {
    key_ = std::move(key);
    arguments_ = std::move(arguments);
    Show(Localization::Get(key_, arguments_), false);
    // The listener is added once and stays; while the key is empty it does nothing.
    if (std::exchange(followsLanguage_, true)) return;
    Localization::changed.AddListener(this, [this] {
        if (!key_.empty()) Show(Localization::Get(key_, arguments_), false);
    });
}

void Label::Show(std::string text, bool isMarkup) {
    if (text == text_ && isMarkup == isMarkup_) return;
    text_ = std::move(text);
    isMarkup_ = isMarkup;
    paragraph_.reset();
}

std::string Label::ShownText() const {
    std::u32string shown;
    for (const Paragraph::Glyph& glyph : Shaped().Glyphs()) {
        if (!glyph.letter.icon) shown += glyph.letter.code;
    }
    return EncodeUtf8(shown);
}

void Label::SetFont(const Font& font) {
    font_ = &font;
    paragraph_.reset();
}

const Paragraph& Label::Shaped() const {
    if (!paragraph_) paragraph_.emplace(isMarkup_ ? Markup::Parse(text_) : Markup::Literal(text_), GetFont());
    return *paragraph_;
}

Graphic::Extent Label::MeasureWidth() const {
    const float width = std::ceil(Shaped().Width() * fontSize);
    // Fit can wrap or shrink the text into less than its natural width, so the least is no more
    // than one font size.
    return {width, std::min(width, fontSize)};
}

Graphic::Extent Label::MeasureHeight(float width) const {
    const float height = std::ceil(HeightOf(Fit({width, kUnlimited}).lines) * fontSize);
    return {height, std::min(height, std::ceil(Paragraph::kLineHeight * fontSize))};
}

Label::Fitted Label::Fit(Vec2 room) const {
    Fitted fitted{.size = std::max(fontSize, kSmallestSize)};
    while (true) {
        // At size 20, a room of 200 makes a line of 10, on which a word of up to 15 stays whole. A
        // smaller size makes room for more on a line, so each step breaks the text anew.
        const float lineWidth = wraps ? room.x / fitted.size : kUnlimited;
        fitted.lines = Shaped().Lines(lineWidth, lineWidth * kLongestWholeWord);
        const bool tooTall = fitted.lines.size() > 1 && HeightOf(fitted.lines) * fitted.size > room.y + 1;
        if (!tooTall || fitted.size <= kSmallestSize) break;
        fitted.size *= kShrinkStep;
    }
    // A whole word of 12 on that line of 10 would take 240 of 200 units, so the size drops to 200
    // / 12, about 16.7. This step may go below kSmallestSize.
    if (const float widest = Widest(fitted.lines); widest * fitted.size > room.x + 1) fitted.size = room.x / widest;
    return fitted;
}

Vec2 Label::LineStart(const Fitted& fitted, std::size_t line, Rect bounds) const {
    const Vec2 spare = bounds.Size() - Vec2(fitted.lines[line].width, HeightOf(fitted.lines)) * fitted.size;
    const float down = (static_cast<float>(line) + 0.5f) * Paragraph::kLineHeight * fitted.size;
    return {bounds.min.x + spare.x * ShareBefore(alignX), bounds.max.y - spare.y * ShareBefore(alignY) - down};
}

Vec2 Label::CaretPosition(std::size_t letterIndex) const {
    const Rect bounds = GetObject().Require<Widget>().Bounds();
    const Fitted fitted = Fit(bounds.Size());
    // The lines are views into the paragraph's glyphs, so addresses tell which line holds a
    // letter. An index past the end means the place after the last letter.
    const Paragraph::Glyph* letter = Shaped().Glyphs().data() + std::min(letterIndex, Shaped().Glyphs().size());
    // Searching from the last line puts the caret for a line's first letter at the start of that
    // line, not at the end of the one above.
    std::size_t line = fitted.lines.size() - 1;
    while (line > 0 && letter < fitted.lines[line].glyphs.data()) --line;
    Vec2 position = LineStart(fitted, line, bounds);
    for (const Paragraph::Glyph& glyph : fitted.lines[line].glyphs) {
        if (&glyph < letter) position.x += glyph.advance * fitted.size;
    }
    return position;
}

void Label::Draw(CanvasPen& pen, Rect bounds) const {
    if (text_.empty()) return;
    const Fitted fitted = Fit(bounds.Size());
    const auto drawLines = [&](float drop, auto colorOf) {
        for (std::size_t line = 0; line < fitted.lines.size(); ++line) {
            Vec2 cursor = LineStart(fitted, line, bounds) - Vec2(0, drop);
            for (const Paragraph::Glyph& glyph : fitted.lines[line].glyphs) {
                // LineStart lies half way up the capitals, but DrawGlyph wants the baseline.
                // Letters all go down by the same amount, measured in the label's own font, and so
                // share one baseline; an icon is centred by its own font.
                const float middle = glyph.letter.icon ? glyph.font->Middle() : GetFont().CapitalHeight() / 2;
                pen.DrawGlyph(*glyph.font, glyph.index, fitted.size, cursor - Vec2(0, middle * fitted.size),
                              colorOf(glyph));
                cursor.x += glyph.advance * fitted.size;
            }
        }
    };
    // The shadows are drawn in a pass of their own, so that none falls on a neighbouring letter.
    if (shadow.a > 0) {
        drawLines(kShadowDrop * fitted.size,
                  [&](const Paragraph::Glyph&) { return shadow.WithAlpha(shadow.a * color.a); });
    }
    drawLines(0, [&](const Paragraph::Glyph& glyph) { return glyph.letter.color.value_or(color).WithAlpha(color.a); });
}

}  // namespace oncoming
