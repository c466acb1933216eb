// The older lobby's friends, and the rows of its list of players.
#pragma once

#include "content/screens/kit/piece.h"

namespace oncoming {

[[nodiscard]] Piece FriendsPanel();
/// A template with a `PlayerListItem`.
void BuildPlayerRow(Object& object);

}  // namespace oncoming
