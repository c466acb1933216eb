// Seven figures of performance: of one part, or summed for a whole car.
#pragma once

#include <boost/describe/class.hpp>

#include "engine/base/math.h"

namespace oncoming {

struct VehicleDataItem {
    float speed = 0;  ///< km/h
    float rpm = 0;
    float torque = 0;  ///< N m
    float brake = 0;   ///< N m
    float strength = 0;
    float weight = 0;  ///< kg
    float horsepower = 0;

    /// The figure of the top bar, by which online opponents are matched.
    [[nodiscard]] int Power() const {
        return Truncate((speed + rpm + torque + brake + strength + weight + horsepower) / 70800 * 1000);
    }

    bool operator==(const VehicleDataItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(VehicleDataItem, (), (speed, rpm, torque, brake, strength, weight, horsepower))

constexpr VehicleDataItem operator+(const VehicleDataItem& a, const VehicleDataItem& b) {
    return {a.speed + b.speed,       a.rpm + b.rpm,       a.torque + b.torque,        a.brake + b.brake,
            a.strength + b.strength, a.weight + b.weight, a.horsepower + b.horsepower};
}

/// Figure by figure.
constexpr VehicleDataItem operator*(const VehicleDataItem& a, const VehicleDataItem& b) {
    return {a.speed * b.speed,       a.rpm * b.rpm,       a.torque * b.torque,        a.brake * b.brake,
            a.strength * b.strength, a.weight * b.weight, a.horsepower * b.horsepower};
}

constexpr VehicleDataItem operator*(const VehicleDataItem& a, float k) {
    return a * VehicleDataItem{k, k, k, k, k, k, k};
}
constexpr VehicleDataItem operator-(const VehicleDataItem& a, const VehicleDataItem& b) { return a + b * -1; }

}  // namespace oncoming
