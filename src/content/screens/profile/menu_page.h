// A page that takes the main menu's place while it is shown.
#pragma once

#include "content/screens/kit/kit.h"
#include "content/screens/menu/main_menu.h"

namespace oncoming {

/// `content` stands in the middle, over the dimmed showroom. It has a canvas group, and is hidden at first.
[[nodiscard]] Piece MenuPage(const MainMenu& menu, std::string name, Piece content);

}  // namespace oncoming
