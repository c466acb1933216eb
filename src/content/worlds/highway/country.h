// Puts together a place that lies round a highway.
#pragma once

#include "content/worlds/highway/terrain.h"

namespace oncoming {

struct Country {
    using Job = std::function<void(Scenery&, const Terrain&)>;

    HighwayPlan highway;
    Terrain::Relief relief;
    /// The colour of the map at a point of the land.
    Terrain::Colors mapColor;
    /// They run side by side, on worker threads.
    std::vector<Job> jobs;
};

[[nodiscard]] Task<Place> PrepareCountry(Country country);

}  // namespace oncoming
