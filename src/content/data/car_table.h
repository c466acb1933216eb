// assets/tables/cars.json: each model's class, price, factory look and stock performance, and how upgrades scale them.
#pragma once

#include "engine/base/json.h"
#include "game/core/cars/vehicle_upgrade_pool.h"

namespace oncoming {

/// Written "#RRGGBB".
struct HexColor {
    Color color = kWhite;
};
void ReadJson(const Json& json, HexColor& value);

struct CarLook {
    HexColor body;
    PaintType paint = PaintType::METALLIC;
    HexColor rims;
    OrderedMap<ModelDetail, int> kit;  ///< The packs that differ from stock.
};
BOOST_DESCRIBE_STRUCT(CarLook, (), (body, paint, rims, kit))

struct CarRow {
    TypeOfCar type = TypeOfCar::SEDAN;
    /// At most one is above 0. With neither, the car is not for sale.
    int dollars = 0;
    int gold = 0;
    CarLook look;
    VehicleDataItem stock;
};
BOOST_DESCRIBE_STRUCT(CarRow, (), (type, dollars, gold, look, stock))

struct UpgradeLevelRow {
    VehicleDataItem factors;  ///< On the stock figures.
    float priceFactor = 0;    ///< On the part's price.
};
BOOST_DESCRIBE_STRUCT(UpgradeLevelRow, (), (factors, priceFactor))

struct CarTable {
    std::vector<UpgradeLevelRow> levels;
    OrderedMap<VehicleParts, int> partPrices;
    float carPriceThatDoublesParts = 0;
    int dollarsPerGold = 0;  ///< Only to compare cars that cost gold with the others.
    OrderedMap<VehicleName, CarRow> cars;

    [[nodiscard]] static const CarTable& Get();
    void Check() const;

    [[nodiscard]] int WorthInDollars(VehicleName car) const;
    [[nodiscard]] VehicleUpgradeDataItem Upgrades(VehicleName car) const;
    /// The car with that look, and that level of every part.
    [[nodiscard]] VehicleData Car(VehicleName car, const CarLook& look, int upgradeLevel) const;
};
BOOST_DESCRIBE_STRUCT(CarTable, (), (levels, partPrices, carPriceThatDoublesParts, dollarsPerGold, cars))

}  // namespace oncoming
