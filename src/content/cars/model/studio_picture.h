// Draws meshes into a small picture without the graphics device, as if in a photographer's studio: for icons.
#pragma once

#include "engine/render/mesh_data.h"
#include "engine/render/picture.h"

namespace oncoming {

/// `subject` has colours, with the smoothness and the metal in `uv2`. The picture looks at it from the direction
/// `from`, is just large enough for the points of `frame`, and is clear where there is nothing.
[[nodiscard]] Picture StudioPicture(const MeshData& subject, std::span<const Vec3> frame, Vec3 from, Size2 size);

}  // namespace oncoming
