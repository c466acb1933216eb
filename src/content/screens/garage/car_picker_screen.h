// The dealership, where every car of the catalogue can be looked at and bought.
#pragma once

#include "content/screens/garage/garage.h"
#include "game/garage/choosing/panel_choose_car.h"

namespace oncoming {

PanelChooseCar& BuildCarPicker(const Garage& garage, const MainMenu& menu);

}  // namespace oncoming
