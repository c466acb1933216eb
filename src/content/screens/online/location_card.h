// A place to drive in, as a large picture to tap.
#pragma once

#include "content/screens/kit/kit.h"

namespace oncoming {

/// Takes an `Illustration` and a `Title`.
[[nodiscard]] Piece LocationCard(Piece picture, Piece name);

}  // namespace oncoming
