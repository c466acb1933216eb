// Boulders and layered cliffs.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace oncoming {

/// White, about two metres across, and centred on the origin.
[[nodiscard]] MeshData MakeBoulder(int sides);

/// For mesas and arches: thin beds, streaked by rain.
[[nodiscard]] MaterialPtr MakeSandstone();

/// A flat-topped tower of sandstone on a skirt of scree, standing on the origin. `size` is its radii and height.
[[nodiscard]] MeshData MakeMesa(Vec3 size, float seed, int sides);

/// A natural arch over the z axis, `span` metres wide and `height` high in the clear.
[[nodiscard]] MeshData MakeRockArch(float span, float height);

}  // namespace oncoming
