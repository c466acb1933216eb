// What a car needs among other players: its stream, its owner's name and emotes above it, and the drift score beside
// it.
#pragma once

#include "engine/render/mesh_data.h"
#include "engine/scene/object.h"

namespace oncoming {

/// For a car that has its `PlayerManager`.
void AddOnlineGear(Object& car, const Bounds& body);

}  // namespace oncoming
