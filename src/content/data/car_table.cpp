/*
 * Reads the car table and works out from it what a car is worth, what its upgrades cost and how it
 * performs. `Check` establishes that every `VehicleName` has a row and every `VehicleParts` a
 * price, and the look-ups with `at` rely on that. `Car` joins the pieces: it starts from the
 * pool's default data, adds price and look, and installs the parts of one level.
 */
#include "content/data/car_table.h"

#include "engine/base/files.h"
#include "game/core/cars/vehicle_data_pool.h"

namespace oncoming {
namespace {

constexpr int kPriceStep = 50;

}  // namespace

void ReadJson(const Json& json, HexColor& value) {
    const auto text = FromJson<std::string>(json);
    // The search starts at 1 to pass over the '#'. Without this test `std::stoul` would take a
    // sign or leading blanks, or stop quietly at the first bad character.
    const bool wellFormed =
        text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!wellFormed) throw JsonError("expected a colour such as \"#1f6fd0\"");
    value.color = Color::Hex(std::stoul(text.substr(1), nullptr, 16));
}

// The file is read at the first call. If that throws, nothing is kept and the next call reads it
// again.
const CarTable& CarTable::Get() {
    static const auto table = LoadTable<CarTable>("tables/cars.json");
    return table;
}

void CarTable::Check() const {
    if (levels.empty()) throw JsonError("needs at least the stock level", "levels");
    if (carPriceThatDoublesParts <= 0) throw JsonError("must be above 0", "carPriceThatDoublesParts");
    for (const VehicleParts part : EnumValues<VehicleParts>()) {
        if (!partPrices.contains(part)) throw JsonError("is missing", "partPrices." + NameOf(part));
    }
    for (const VehicleName car : EnumValues<VehicleName>()) {
        const std::string path = "cars." + NameOf(car);
        const CarRow* row = cars.Find(car);
        if (!row) throw JsonError("is missing", path);
        // The smaller of the two must be exactly 0, so a negative price is refused as well.
        if (std::min(row->dollars, row->gold) != 0) throw JsonError("costs dollars or gold, not both", path);
        const VehicleDataItem& stock = row->stock;
        if (std::min({stock.speed, stock.rpm, stock.torque, stock.brake, stock.weight}) <= 0) {
            throw JsonError("every figure must be above 0", path + ".stock");
        }
    }
}

int CarTable::WorthInDollars(VehicleName car) const {
    return cars.at(car).dollars + cars.at(car).gold * dollarsPerGold;
}

VehicleUpgradeDataItem CarTable::Upgrades(VehicleName car) const {
    // A car worth nothing pays the plain part prices, a factor of 1; one worth
    // `carPriceThatDoublesParts` pays twice as much, and the factor goes on growing in a straight
    // line.
    const float dearness = 1 + static_cast<float>(WorthInDollars(car)) / carPriceThatDoublesParts;
    VehicleUpgradeDataItem upgrades;
    for (int index = 0; const UpgradeLevelRow& level : levels) {
        // A fresh copy for each level, so that the factors of one level do not pile up on those of
        // the last.
        OrderedMap<VehicleParts, int> prices = partPrices;
        for (auto& [part, price] : prices) {
            // A part at 500 with a price factor of 1.5 and a dearness of 1.25 comes to 937.5, or
            // 18.75 steps, which rounds to 19 steps: 950.
            price = RoundToInt(static_cast<float>(price) * level.priceFactor * dearness / kPriceStep) * kPriceStep;
        }
        upgrades.AddNewLevel(index++, cars.at(car).stock * level.factors, prices);
    }
    upgrades.SetHorsePower();
    return upgrades;
}

VehicleData CarTable::Car(VehicleName car, const CarLook& look, int upgradeLevel) const {
    VehicleData data = VehicleDataPool::DefaultData(car);
    data.typeOfCar = cars.at(car).type;
    data.priceDollars = WorthInDollars(car);
    data.currentColor = look.body.color;
    data.currentWheelsColor = look.rims.color;
    data.SetPaintType(look.paint);
    for (const auto& [slot, kitIndex] : look.kit) data.Fit(slot, kitIndex);

    VehicleUpgradeDataItem upgrades = Upgrades(car);
    // Marks the one level whose index matches and clears the mark on the others, before the
    // upgrades are installed. The rating is read last, from the data with its parts in.
    upgrades.ForEachLevel([&](auto, auto, int index, LevelItem& level) { level.established = index == upgradeLevel; });
    upgrades.InstallInto(data);
    data.rating = data.GetVehiclePerformance().Power();
    return data;
}

}  // namespace oncoming
