// The screen that covers a change of scene, and the game's name as it is written there.
#pragma once

#include "content/screens/kit/piece.h"

namespace oncoming {

[[nodiscard]] Piece Logo(float size);
void BuildLoadingScreen(Object& canvas);

}  // namespace oncoming
