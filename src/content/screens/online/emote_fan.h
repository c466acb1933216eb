// The button from which the emotes fan out.
#pragma once

#include "content/screens/kit/piece.h"

namespace oncoming {

/// For the end of a row, with free room to its right.
[[nodiscard]] Piece EmoteFan();

}  // namespace oncoming
