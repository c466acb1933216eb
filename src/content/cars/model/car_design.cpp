/*
 * Loads the table of body designs on first use and rejects numbers from which the curves of a body
 * could not be built. The table's check covers each vehicle name and leaves the limits of a single
 * design to `CarDesign::Check`.
 */
#include "content/cars/model/car_design.h"

#include "engine/base/files.h"

namespace oncoming {
namespace {

struct BodyTable {
    OrderedMap<VehicleName, CarDesign> cars;

    void Check() const {
        for (const VehicleName car : EnumValues<VehicleName>()) {
            try {
                if (!cars.contains(car)) throw JsonError("is missing");
                cars.at(car).Check();
            } catch (const JsonError& error) {
                // Wrapped from the inside out, so the error names the table, then the car, then
                // the field.
                throw error.Inside(NameOf(car)).Inside("cars");
            }
        }
    }
};
BOOST_DESCRIBE_STRUCT(BodyTable, (), (cars))

}  // namespace

void CarDesign::Check() const {
    if (size.x < 1 || size.y < 1 || size.z < 2) throw JsonError("is too small", "size");
    if (wheelRadius < 0.2f) throw JsonError("is too small", "wheelRadius");
    // Tests both overhangs: a length of 4.5 with a wheelbase of 2.7 and 0.9 in front leaves 0.9
    // behind, and wheels of 0.32 need 0.42.
    if (std::min(frontOverhang, size.z - wheelbase - frontOverhang) < wheelRadius + 0.1f) {
        throw JsonError("leaves no body round a wheel", "frontOverhang");
    }
    if (std::ranges::min(deck) < clearance + 0.3f || std::ranges::max(deck) > size.y - 0.1f) {
        throw JsonError("must lie between the floor and the roof", "deck");
    }
    if (!(0 < cabin[0] && cabin[0] < cabin[1] && cabin[1] < cabin[2] && cabin[2] < cabin[3] && cabin[3] < 1)) {
        throw JsonError("must rise from 0 to 1", "cabin");
    }
}

const CarDesign& CarDesign::Of(VehicleName car) {
    static const auto table = LoadTable<BodyTable>("tables/bodies.json");
    return table.cars.at(car);
}

}  // namespace oncoming
