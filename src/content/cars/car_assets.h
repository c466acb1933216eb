// Makes every model's template and art catalogue known to the asset loader and to the network.
#pragma once

#include "game/core/cars/vehicle_art_data.h"

namespace oncoming {

void RegisterCars();

/// Any thread may call this.
[[nodiscard]] VehicleArtData MakeCarArtData(VehicleName car);

}  // namespace oncoming
