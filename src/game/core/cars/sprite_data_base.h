// A picture of every car.
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/render/sprite.h"
#include "game/core/cars/vehicle_enums.h"

namespace oncoming {

// Maps a car to its picture. `GetVehicleIcon` throws for a car without an entry, while a blank
// entry gives a default sprite.
struct SpriteDataBase final : Tracked {
    struct SpriteItem {
        Sprite sprite;
    };

    OrderedMap<VehicleName, SpriteItem> vehicleIcons;

    [[nodiscard]] const Sprite& GetVehicleIcon(VehicleName vehicleName) const {
        return vehicleIcons.at(vehicleName).sprite;
    }
};

}  // namespace oncoming
