// assets/tables/campaign.json: the locations and their enemies, in the order in which they are met.
#pragma once

#include <vector>

#include "game/core/campaign/location_data.h"

namespace oncoming {

[[nodiscard]] std::vector<LocationData> LoadCampaignLocations();

}  // namespace oncoming
