// A tall ribbed cactus with raised arms.
#pragma once

#include "engine/render/mesh_data.h"

namespace oncoming {

/// About six metres high, with up to three arms.
[[nodiscard]] MeshData MakeCactus(int arms, int sides);

}  // namespace oncoming
