// The faces of road signs and advertisements, all on one texture. They carry figures and made-up trade names only,
// so that they need no translation.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"

namespace oncoming {

enum class Poster { SpeedLimit, Warning, BendLeft, BendRight, Directions, Tyres, Drink, Radio, Fuel };

/// A different one for each of four numbers in a row.
[[nodiscard]] Poster Advertisement(int number);

/// `glow` is how much they shine of their own.
[[nodiscard]] MaterialPtr MakePosterMaterial(float glow);

/// Upright and facing -z.
void AddPoster(MeshBuilder& faces, Poster poster, Vec3 center, float width);
/// The blank back of such a poster.
[[nodiscard]] MeshData PosterBack(Poster poster, Vec3 center, float width);

}  // namespace oncoming
