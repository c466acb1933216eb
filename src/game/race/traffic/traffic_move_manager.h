// Moves every traffic record, and lends cars from the pool to those that are near the player.
#pragma once

#include <deque>

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "game/race/traffic/traffic_movement.h"

namespace oncoming {

class TrafficVehicleManager;

class TrafficMoveManager : public Component {
public:
    static inline PerRun<Ref<TrafficMoveManager>> instance;

    float DistasnceCheckTime = 0.2f;  ///< Seconds.

    [[nodiscard]] const Waypoints& AllWaypoints() const { return linkItem_->waypoints; }
    /// In the order of the spawn list. A record never moves in memory.
    [[nodiscard]] const std::deque<VehicleMoveItem>& Vehicles() const { return vehicles_; }
    /// Null for an index outside the list.
    [[nodiscard]] VehicleMoveItem* GetVehicleData(int index);
    /// Readies it for the spawn list, which may come later from the other peer.
    void Initialize();
    [[nodiscard]] bool IsInitialized() const { return inited_; }
    /// It starts on the segment after its waypoint.
    void AddVehicle(const VehicleMoveItem& record);
    /// Matches the speed of a record that has a car to the one ahead of it. Races leave that to the cars' sensors.
    void VehicleAI(const VehicleMoveItem& record);

private:
    void Awake() override;
    void FixedUpdate() override;
    Routine LendCars();
    void CheckDistance(VehicleMoveItem& record, Vec3 player);

    Ref<TrafficLinksManager> linkItem_;
    Ref<TrafficVehicleManager> vehicleManager_;
    std::deque<VehicleMoveItem> vehicles_;
    bool inited_ = false;
};

}  // namespace oncoming
