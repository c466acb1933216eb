// Trees, bushes and grass, painted on cards that turn to the viewer.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace oncoming {

enum class Plant { Oak, Poplar, Pine, Cypress, Bush, Blossom, Grass, Sagebrush };

/// Paints the plants, which takes some tens of milliseconds.
[[nodiscard]] MaterialPtr MakePlantMaterial();

void AddPlant(MeshData& cards, Plant plant, Vec3 foot, float height, Color tint = kWhite);

/// A card for any shader that includes billboard.glsl.
void AddCard(MeshData& cards, Vec3 foot, Vec2 size, Color color, Rect uv = {{0, 0}, {1, 1}});

}  // namespace oncoming
