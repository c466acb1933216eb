// A traffic record: a point that moves from waypoint to waypoint, whether or not a car shows it.
#pragma once

#include <algorithm>

#include "engine/base/enum.h"
#include "game/core/global_null.h"

namespace oncoming {

BOOST_DEFINE_ENUM_CLASS(VehicleType, passenger, truck, bus)

/// Speeds are in traffic units, of which four make a metre a second.
struct VehicleMoveItem {
    static constexpr float kMetresASecondPerUnit = 0.25f;

    int MaxSpeed = 0;
    int currentSpeed = 30;
    int MinSpeed = 0;
    int CurrentWayPoint = 0;
    int TargetWaypoint = GlobalNull::NullInt;
    float currentMoveProgress = 0;  ///< Percent of the way between the two.
    /// It has, or should have, a car in the scene.
    bool ActiveCondition = false;
    /// Its car was lost in a crash, and it never gets another.
    bool TrafficCrashed = false;
    bool Casualty = false;
    int CreatedVehicleIndex = GlobalNull::NullInt;  ///< Into the pool of its class.
    int ListIndex = GlobalNull::NullInt;
    /// It changes lanes at the next waypoint where it can.
    bool WillChangeLane = false;
    /// Its current segment is a change of lane.
    bool ChangeLane = false;
    bool viewObstacle = false;
    VehicleType vehicleType = VehicleType::passenger;
    bool trailerActivate = false;

    void SetCurrentSpeed(int speed) { currentSpeed = std::min(speed, MaxSpeed); }
    [[nodiscard]] int MidSpeed() const { return (MaxSpeed + MinSpeed) / 2; }
    [[nodiscard]] bool HasCar() const { return CreatedVehicleIndex != GlobalNull::NullInt; }
};

}  // namespace oncoming
