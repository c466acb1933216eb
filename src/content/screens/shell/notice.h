// A hidden dialog that tells the player why something did not happen.
#pragma once

#include "content/screens/kit/kit.h"

namespace oncoming {

/// Its one button dismisses it. `key` has a text with ".title" and one with ".body".
[[nodiscard]] Piece Notice(const std::string& key, const char* icon);

}  // namespace oncoming
