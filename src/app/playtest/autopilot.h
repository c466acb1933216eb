// Works the player's own controls: in a race it keeps to the freest lane, and elsewhere it keeps off the walls.
#pragma once

#include "engine/scene/object.h"

namespace oncoming {

/// It drives for as long as it exists, whenever there is a car.
class Autopilot {
public:
    Autopilot();
    ~Autopilot();

private:
    class Driver;

    Ref<Object> seat_;
};

}  // namespace oncoming
