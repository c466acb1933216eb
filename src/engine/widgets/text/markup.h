// Text with colours and inline symbols: <color=#RRGGBB>…</color> and <sprite name="Gold">.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace oncoming {

struct Letter {
    char32_t code = 0;
    std::optional<Color> color;
    /// The icon that is drawn in its place, for a symbol.
    const std::string* icon = nullptr;
};

namespace Markup {

/// Makes `<sprite name="NAME">` show an icon of the icon font.
void DefineSymbol(std::string name, std::string icon, Color color);

/// Makes a player's text safe to put inside markup.
[[nodiscard]] std::string Escape(std::string_view text);
/// Anything that is not a known tag stays as it is written.
[[nodiscard]] std::vector<Letter> Parse(std::string_view markup);
[[nodiscard]] std::vector<Letter> Literal(std::string_view text);

}  // namespace Markup
}  // namespace oncoming
