// The room's chat: the latest lines while it is closed, and the rest with a field to type in while it is open.
#pragma once

#include "content/screens/kit/piece.h"

namespace oncoming {

[[nodiscard]] Piece ChatPanel();
/// A template: a nickname and a text, with a `ChatLineController`.
void BuildChatLine(Object& object);

}  // namespace oncoming
