// What each car costs.
#pragma once

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "game/core/cars/vehicle_enums.h"

namespace oncoming {

class VehiclePrices final : public Tracked {
public:
    enum class PriceType { None, Gold, Dollar };

    struct PriceItem {
        int dollar = 0;
        int gold = 0;
        PriceType priceType = PriceType::Dollar;
    };

    OrderedMap<VehicleName, PriceItem> vehiclePrices;

    /// `None` and 0 for a car that is not for sale.
    [[nodiscard]] std::pair<PriceType, int> GetVehiclePriceData(VehicleName vehicleName) const {
        const PriceItem* item = vehiclePrices.Find(vehicleName);
        if (!item || item->priceType == PriceType::None) return {PriceType::None, 0};
        return {item->priceType, item->priceType == PriceType::Gold ? item->gold : item->dollar};
    }
};

}  // namespace oncoming
