// A text in a widget's rectangle. It wraps or shrinks to fit and is never cut off.
#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/localization.h"
#include "engine/widgets/text/paragraph.h"

namespace oncoming {

class Label final : public Graphic {
public:
    float fontSize = 20;
    Align alignX = Align::Start;
    Align alignY = Align::Center;
    bool wraps = false;
    /// Drawn a little below the letters, for a text that lies on the scene itself.
    Color shadow = kClear;

    /// As it was set, or the key's text in the current language.
    [[nodiscard]] const std::string& Text() const { return text_; }
    /// Drawn literally: right for a player's own text.
    void SetText(std::string text);
    /// See markup.h.
    void SetMarkup(std::string markup);
    /// Shows a localised text, and follows the language until another text is set.
    void SetKey(std::string key, TextArguments arguments = {});
    /// The text without its tags and symbols.
    [[nodiscard]] std::string ShownText() const;

    [[nodiscard]] const Font& GetFont() const { return font_ ? *font_ : Font::Plain(); }
    void SetFont(const Font& font);

    /// In the object's own space, the middle of the gap before that letter, as last laid out.
    [[nodiscard]] Vec2 CaretPosition(std::size_t letterIndex) const;

    [[nodiscard]] Extent MeasureWidth() const override;
    [[nodiscard]] Extent MeasureHeight(float width) const override;
    void Draw(CanvasPen& pen, Rect bounds) const override;

private:
    /// The lines at the largest size, up to `fontSize`, at which they fit.
    struct Fitted {
        std::vector<Paragraph::Line> lines;
        float size = 0;
    };

    void Show(std::string text, bool isMarkup);
    [[nodiscard]] const Paragraph& Shaped() const;
    [[nodiscard]] Fitted Fit(Vec2 room) const;
    /// The left end of the line, half way up its capitals.
    [[nodiscard]] Vec2 LineStart(const Fitted& fitted, std::size_t line, Rect bounds) const;

    std::string text_;
    std::string key_;
    TextArguments arguments_;
    const Font* font_ = nullptr;
    bool isMarkup_ = false;
    bool followsLanguage_ = false;
    /// Made when first needed, so that a text that is never drawn costs nothing.
    mutable std::optional<Paragraph> paragraph_;
};

}  // namespace oncoming
