// A place on the traffic object for a maker of traffic cars; the pool makes them itself.
#pragma once

#include "engine/scene/component.h"

namespace oncoming {

class VehicleCreator : public Component {};

}  // namespace oncoming
