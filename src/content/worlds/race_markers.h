// What marks a course out. Each is built in an object that stands on a `RoadSpot` in the middle of the road.
#pragma once

#include "engine/scene/object.h"

namespace oncoming {

/// The gantries have no colliders.
void BuildStartGantry(Object& object);
void BuildFinishGantry(Object& object);

/// Closes the whole road, with a box collider on the layer `Layers::BuilderWall`.
void BuildBarrier(Object& object);

}  // namespace oncoming
