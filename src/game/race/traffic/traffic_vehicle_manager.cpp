#include "game/race/traffic/traffic_vehicle_manager.h"

#include "engine/base/random.h"
#include "game/race/traffic/traffic_net_worck.h"

namespace oncoming {

void TrafficVehicleManager::Awake() {
    parent_ = Scene::Root().AddChild("Traffic Pool Holder");
    for (const auto& [type, entries] : vehiclePool.cars) {
        if (!entries.empty()) Fill(type, entries);
    }
}

void TrafficVehicleManager::Fill(VehicleType type, const std::vector<VehiclePool::Entry>& entries) {
    int total = 0;
    for (const auto& entry : entries) total += entry.percent;
    auto entry = entries.begin();
    int covered = entry->percent;
    for (int number = 1; number <= VehicleCount; ++number) {
        if (covered * VehicleCount < total * number && entry + 1 != entries.end()) covered += (++entry)->percent;
        CreateVehcie(type, entry->car);
    }
}

void TrafficVehicleManager::CreateVehcie(VehicleType type, const Template& source) {
    const Object& car = parent_->Instantiate([&](Object& object) {
        source(object);
        object.SetActive(false);
    });
    ClassPool& pool = pools_[type];
    pool.idle.push_back(static_cast<int>(pool.cars.size()));
    pool.cars.emplace_back(car.Require<TrafficVehicleAIController>());
}

bool TrafficVehicleManager::CreateNewVehicle(VehicleType type) {
    const auto& entries = vehiclePool.cars[type];
    if (!entries.empty()) CreateVehcie(type, Random().Pick(entries).car);
    return !entries.empty();
}

TrafficVehicleAIController* TrafficVehicleManager::CarOf(const VehicleMoveItem& record) {
    return record.HasCar() ? pools_[record.vehicleType].cars.at(record.CreatedVehicleIndex).Get() : nullptr;
}

void TrafficVehicleManager::ActivateVehicleToPos(Vec3 position, Quat rotation, VehicleMoveItem& record) {
    std::vector<int>& idle = pools_[record.vehicleType].idle;
    if (idle.empty()) {
        if (!CreateNewVehicle(record.vehicleType)) return;
        TrafficNetWorck::instance->SendCreatedVehicle(record.vehicleType);
    }
    record.CreatedVehicleIndex = Random().Pick(idle);
    record.ActiveCondition = true;
    std::erase(idle, record.CreatedVehicleIndex);
    CarOf(record)->Show(record, position, rotation);
}

void TrafficVehicleManager::TakeBack(VehicleMoveItem& record) {
    CarOf(record)->Release();
    pools_[record.vehicleType].idle.push_back(std::exchange(record.CreatedVehicleIndex, GlobalNull::NullInt));
    record.ActiveCondition = false;
}

}  // namespace oncoming
