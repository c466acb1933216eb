// The soft dark patch that sets a vehicle on the ground.
#pragma once

#include "engine/render/mesh_renderer.h"

namespace oncoming {

/// A new child of `vehicle`, a little larger than the plan of `body`. All share one mesh and material.
MeshRenderer& AddContactShadow(Object& vehicle, const Bounds& body);

}  // namespace oncoming
