/*
 * Splits marked-up text into letters that carry their colour or their icon. Parse takes one piece
 * at a time off the front, either a known tag or a run of plain text, and keeps the open colours
 * on a stack. Symbols must be defined before the text that uses them is parsed, since an unknown
 * tag comes out as text.
 */
#include "engine/widgets/text/markup.h"

#include <charconv>
#include <map>

#include <fmt/format.h>

#include "engine/base/text.h"

namespace oncoming::Markup {
namespace {

constexpr std::string_view kLessThan = "<lt>";
constexpr std::string_view kColorTag = "<color=#";
constexpr std::size_t kColorDigits = 6;

/// By their whole tags.
std::map<std::string, std::pair<std::string, Color>, std::less<>> symbols;

std::optional<Color> ColorOf(std::string_view tag) {
    if (!tag.starts_with(kColorTag) || tag.size() != kColorTag.size() + kColorDigits + 1) return std::nullopt;
    std::uint32_t rgb = 0;
    const char* digits = tag.data() + kColorTag.size();
    // Parsing stops at the first character that is not a hex digit, so "12G456" ends after two and
    // is no colour.
    if (std::from_chars(digits, digits + kColorDigits, rgb, 16).ptr != digits + kColorDigits) return std::nullopt;
    return Color::Hex(rgb);
}

}  // namespace

void DefineSymbol(std::string name, std::string icon, Color color) {
    symbols[fmt::format("<sprite name=\"{}\">", name)] = {std::move(icon), color};
}

std::string Escape(std::string_view text) {
    std::string escaped;
    // Only `<` can start a tag, so replacing it is enough; Parse turns the replacement back into a
    // plain `<`.
    for (const char byte : text) escaped += byte == '<' ? kLessThan : std::string_view(&byte, 1);
    return escaped;
}

std::vector<Letter> Parse(std::string_view markup) {
    std::vector<Letter> letters;
    // The bottom entry means no colour of its own and is never popped; a surplus closing tag is
    // shown as text.
    std::vector<std::optional<Color>> colors{std::nullopt};
    const auto write = [&](std::string_view text) {
        for (const char32_t code : DecodeUtf8(text)) letters.push_back({code, colors.back()});
    };
    while (!markup.empty()) {
        // Without a `>`, npos + 1 wraps to 0 and the piece is empty, which matches no tag and
        // leads to the text branch.
        const std::size_t tagLength = markup.front() == '<' ? markup.find('>') + 1 : 0;
        std::string_view piece = markup.substr(0, tagLength);
        if (const auto color = ColorOf(piece)) {
            colors.push_back(color);
        } else if (piece == "</color>" && colors.size() > 1) {
            colors.pop_back();
        } else if (piece == kLessThan) {
            write("<");
        } else if (const auto symbol = symbols.find(piece); symbol != symbols.end()) {
            // The letter points into the symbol map, whose entries stay in place when others are
            // added.
            letters.push_back({.color = symbol->second.second, .icon = &symbol->second.first});
        } else {
            // The search skips the first character, so a `<` that starts no known tag is taken as
            // text and the loop always advances: "<b>x" comes out whole.
            piece = markup.substr(0, markup.find('<', 1));
            write(piece);
        }
        markup.remove_prefix(piece.size());
    }
    return letters;
}

std::vector<Letter> Literal(std::string_view text) {
    std::vector<Letter> letters;
    for (const char32_t code : DecodeUtf8(text)) letters.push_back({code});
    return letters;
}

}  // namespace oncoming::Markup
