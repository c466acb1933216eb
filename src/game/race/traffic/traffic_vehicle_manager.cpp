/*
 * Lends pooled cars to traffic records by index. Awake fills each class that has templates, and
 * later cars are made only when a class has none idle. An index into a class's car list stays
 * valid because cars are only ever appended. A lent car's index sits in its record, a free car's
 * in the idle list, and TakeBack moves it from the one to the other.
 */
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

// Shares are relative and need not add up to 100. With shares 70 and 30 and 20 cars, 70 * 20 =
// 1400 falls below 100 * number from car 15 on, so 14 cars use the first template and 6 the
// second.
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
    ClassPool& pool = poolVehicle_[type];
    // The size is read before the car is appended, so it is that car's index.
    pool.idle.push_back(static_cast<int>(pool.cars.size()));
    pool.cars.emplace_back(car.Require<TrafficVehicleAIController>());
}

bool TrafficVehicleManager::CreateNewVehicle(VehicleType type) {
    const auto& entries = vehiclePool.cars[type];
    if (!entries.empty()) CreateVehcie(type, Random().Pick(entries).car);
    return !entries.empty();
}

TrafficVehicleAIController* TrafficVehicleManager::CarOf(const VehicleMoveItem& record) {
    return record.HasCar() ? poolVehicle_[record.vehicleType].cars.at(record.CreatedVehicleIndex).Get() : nullptr;
}

int TrafficVehicleManager::GetIdleVehicle(VehicleType type) {
    const std::vector<int>& idle = poolVehicle_[type].idle;
    if (idle.empty()) {
        if (!CreateNewVehicle(type)) return GlobalNull::NullInt;
        TrafficNetWorck::instance->SendCreatedVehicle(type);
    }
    return Random().Pick(idle);
}

void TrafficVehicleManager::ActivateVehicleToPos(Vec3 position, Quat rotation, VehicleMoveItem& record) {
    ActivateVehicleToPos(GetIdleVehicle(record.vehicleType), position, rotation, record);
}

void TrafficVehicleManager::ActivateVehicleToPos(int index, Vec3 position, Quat rotation, VehicleMoveItem& record) {
    // Nothing erased means the index is not free, or is NullInt for a class without templates; the
    // record then stays untouched.
    if (std::erase(poolVehicle_[record.vehicleType].idle, index) == 0) return;
    record.CreatedVehicleIndex = index;
    record.ActiveCondition = true;
    // CarOf finds the car through the index set above, so that must come first.
    CarOf(record)->Show(record, position, rotation);
}

void TrafficVehicleManager::TakeBack(VehicleMoveItem& record) {
    // The record must have a car here, and Release must precede the exchange, which clears the
    // index CarOf needs.
    CarOf(record)->Release();
    poolVehicle_[record.vehicleType].idle.push_back(std::exchange(record.CreatedVehicleIndex, GlobalNull::NullInt));
    record.ActiveCondition = false;
}

}  // namespace oncoming
