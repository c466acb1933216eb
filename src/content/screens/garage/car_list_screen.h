// The list of the player's own cars, and the cameras that take their pictures.
#pragma once

#include "content/screens/garage/garage.h"
#include "game/garage/choosing/panel_with_all_cars.h"

namespace oncoming {

PanelWithAllCars& BuildCarList(const Garage& garage, Object& screens);

}  // namespace oncoming
