// The pool of traffic cars, by class. Cars are lent to records and taken back, not made and destroyed.
#pragma once

#include <map>

#include "game/race/traffic/traffic_vehicle_ai_controller.h"

namespace oncoming {

struct VehiclePool {
    struct Entry {
        /// Its top object carries a `TrafficVehicleAIController`.
        Template car;
        int percent = 0;  ///< Its share of its class.
    };

    std::map<VehicleType, std::vector<Entry>> cars;
};

class TrafficVehicleManager : public Component {
public:
    VehiclePool vehiclePool;
    /// Cars of each class that are made at the start.
    int VehicleCount = 20;

    /// Adds a free car of a random template; false when the class has none.
    bool CreateNewVehicle(VehicleType type);
    /// Null while the record has no car.
    [[nodiscard]] TrafficVehicleAIController* CarOf(const VehicleMoveItem& record);
    /// Lends the record a free car of its class, which is made if need be.
    void ActivateVehicleToPos(Vec3 position, Quat rotation, VehicleMoveItem& record);
    /// Lends it the car with that pool index; does nothing unless that car is free.
    void ActivateVehicleToPos(int index, Vec3 position, Quat rotation, VehicleMoveItem& record);
    void TakeBack(VehicleMoveItem& record);

private:
    struct ClassPool {
        std::vector<Ref<TrafficVehicleAIController>> cars;
        std::vector<int> idle;
    };

    void Awake() override;
    /// The pool index of a free car, which is made if need be; `NullInt` when the class has no templates.
    int GetIdleVehicle(VehicleType type);
    void Fill(VehicleType type, const std::vector<VehiclePool::Entry>& entries);
    void CreateVehcie(VehicleType type, const Template& source);

    Ref<Object> parent_;
    std::map<VehicleType, ClassPool> poolVehicle_;
};

}  // namespace oncoming
