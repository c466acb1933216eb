// For authoring the art, price and picture catalogues: each operation lays out entries that are then filled in.
#pragma once

#include <span>

#include "game/core/cars/sprite_data_base.h"
#include "game/core/cars/vehicle_art_data.h"
#include "game/core/cars/vehicle_prices.h"

namespace oncoming {

/// Replaces the model's rims with one closed pack for each of `rims`.
void SetRims(VehicleArtData& art, std::span<const Template> rims);
/// In the order of the rims. Throws if there are too few icons.
void SetRimIcons(VehicleArtData& art, const std::vector<Sprite>& rimIcons);
/// Gives every car a price of no dollars. Throws at a car that has a price already.
void AddAllKeys(VehiclePrices& prices);
/// Gives an empty entry to every car that has none.
void CreateSlots(SpriteDataBase& sprites);

}  // namespace oncoming
