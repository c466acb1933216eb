// The faces of the players and of the campaign's rivals. Saves and peers know them by their place in the list.
#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace oncoming {

[[nodiscard]] std::vector<Sprite> PaintPlayerAvatars();
[[nodiscard]] std::vector<Sprite> PaintEnemyAvatars();

}  // namespace oncoming
