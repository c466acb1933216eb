// A highway's asphalt and rails, and the colliders that keep every car on it.
#pragma once

#include "content/worlds/highway/highway.h"
#include "content/worlds/scenery/scenery.h"

namespace oncoming {

void AddRoadway(Scenery& scenery, const Highway& highway, Color middleLine);

/// Draws `profile`, given as offsets and heights from left to right, along the highway in pieces of about `step`
/// metres.
[[nodiscard]] std::vector<MeshBuilder::Points> Sweep(const Highway& highway, const std::vector<Vec2>& profile,
                                                     float from, float to, float step);

}  // namespace oncoming
