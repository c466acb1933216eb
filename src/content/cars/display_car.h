// A stock car that only stands there: no physics, no sound and no record of the player's.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/core/cars/vehicle_enums.h"

namespace oncoming {

struct DisplayCar {
    Object& object;
    /// Both have coordinates in the paint atlas.
    MeshRenderer& body;
    MeshRenderer& windows;
};

DisplayCar AddDisplayCar(Object& parent, VehicleName name, MaterialPtr paint);

}  // namespace oncoming
