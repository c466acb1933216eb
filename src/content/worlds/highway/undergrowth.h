// Sows plants over the land beside a highway.
#pragma once

#include "content/worlds/highway/terrain.h"
#include "content/worlds/scenery/plants.h"

namespace oncoming {

struct Planting {
    /// Picked at random; name one twice to make it commoner.
    std::vector<Plant> plants;
    /// Ranges in metres. The offsets hold on both sides of the road.
    Vec2 offsets;
    Vec2 heights;
    /// Seeds to each stretch of the highway.
    int seeds;
    /// The chance that a seed takes root.
    std::function<float(const GroundPoint&)> fertility;
    /// Metres from which a stretch's plants are not drawn.
    float reach;
    ShadowCasting shadows = ShadowCasting::Off;
    Color tint = kWhite;
};

void Sow(Scenery& scenery, const Terrain& terrain, const MaterialPtr& material, const Planting& planting);

/// Places for `seeds` things round the whole highway, each turned at random and scaled within `sizes`.
[[nodiscard]] std::vector<Placement> Strew(const Terrain& terrain, int seeds, Vec2 offsets, Vec2 sizes, Color tint,
                                           const Terrain::Filter& suits);

}  // namespace oncoming
