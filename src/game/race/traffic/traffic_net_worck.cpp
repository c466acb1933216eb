/*
 * Sends what a car changes here to the other peer and applies what that peer sends. Awake ties
 * each RemoteCall to its Resive method. The public Send methods narrow their arguments to the
 * types of the call and go through one private Send, which checks that the race is a multiplayer
 * one. A Resive method that names a record looks it up by list index and does nothing if there is
 * none.
 */
#include "game/race/traffic/traffic_net_worck.h"

#include "game/core/game_manager.h"
#include "game/race/traffic/traffic_move_manager.h"
#include "game/race/traffic/traffic_vehicle_manager.h"
#include "services/rooms/scene/network.h"

namespace oncoming {
namespace {

constexpr RemoteCall<std::uint8_t> kCreatedCall{"ResiveCreatedVehicle"};
constexpr RemoteCall<std::uint8_t, std::uint8_t> kSpeedCall{"ResiveCurrentSpeed"};
// Two bytes carry the index here, so lane changes and crashes reach records beyond the 255 of the
// one-byte calls.
constexpr RemoteCall<std::int16_t> kChangeLaneCall{"ResiveChangeLaneVehicle"};
constexpr RemoteCall<std::int16_t, float, float, float> kCrashCall{"ResiveCrashImpulse"};
constexpr RemoteCall<std::uint8_t, std::uint8_t> kActivateCall{"ResiveActivateVehicle"};
constexpr RemoteCall<std::uint8_t, bool> kTrailerCall{"ResiveActivateVehicleTrailer"};
constexpr RemoteCall<> kPositionsCall{"ResiveTrafficPosData"};
constexpr RemoteCall<Bytes, std::vector<float>, std::vector<float>> kCrashedCall{"ResiveCrashedTrafficData"};

}  // namespace

void TrafficNetWorck::AddTrafficVehicle_Crashed(const CrashedVehicle& vehicle) {
    if (std::ranges::find(crashedTraffic, vehicle) == crashedTraffic.end()) crashedTraffic.push_back(vehicle);
}

void TrafficNetWorck::Awake() {
    instance = this;
    trafficMoveManager_ = GetObject().Require<TrafficMoveManager>();
    trafficVehicleManager_ = GetObject().Require<TrafficVehicleManager>();
    netView_ = GetObject().Require<NetworkView>();
    netView_->Handle(kCreatedCall, this, &TrafficNetWorck::ResiveCreatedVehicle);
    netView_->Handle(kSpeedCall, this, &TrafficNetWorck::ResiveCurrentSpeed);
    netView_->Handle(kChangeLaneCall, this, &TrafficNetWorck::ResiveChangeLaneVehicle);
    netView_->Handle(kCrashCall, this, &TrafficNetWorck::ResiveCrashImpulse);
    netView_->Handle(kActivateCall, this, &TrafficNetWorck::ResiveActivateVehicle);
    netView_->Handle(kTrailerCall, this, &TrafficNetWorck::ResiveActivateVehicleTrailer);
    netView_->Handle(kPositionsCall, this, &TrafficNetWorck::ResiveTrafficPosData);
    netView_->Handle(kCrashedCall, this, &TrafficNetWorck::ResiveCrashedTrafficData);
}

// type_identity_t keeps the values out of the deduction: the types come from the call alone, and
// each value converts to them.
template <class... Arguments>
void TrafficNetWorck::Send(const RemoteCall<Arguments...>& call,
                           const std::type_identity_t<Arguments>&... arguments) const {
    if (GameManager::GamePlayType == GameType::multyplayer) netView_->Send(call, Target::Others, arguments...);
}

void TrafficNetWorck::SendCreatedVehicle(VehicleType vehicleType) {
    Send(kCreatedCall, static_cast<std::uint8_t>(vehicleType));
}

void TrafficNetWorck::SendCurrentSpeed(int currentSpeed, int index) {
    // Index 255 still goes out; 256 would wrap to 0 and change the wrong record.
    if (!std::in_range<std::uint8_t>(index)) return;
    Send(kSpeedCall, static_cast<std::uint8_t>(currentSpeed), static_cast<std::uint8_t>(index));
}

void TrafficNetWorck::SendChangeLane(int index) { Send(kChangeLaneCall, static_cast<std::int16_t>(index)); }

void TrafficNetWorck::SendTrafficVehicleCrash(int index, Vec3 impulse) {
    Send(kCrashCall, static_cast<std::int16_t>(index), impulse.x, impulse.y, impulse.z);
}

void TrafficNetWorck::SendActivateVehicle(int index) {
    // The index of the pool car is read from the record, and one outside 0 to 255 sends nothing.
    const VehicleMoveItem* record = trafficMoveManager_->GetVehicleData(index);
    if (!record || !std::in_range<std::uint8_t>(index) || !std::in_range<std::uint8_t>(record->CreatedVehicleIndex))
        return;
    Send(kActivateCall, static_cast<std::uint8_t>(record->CreatedVehicleIndex), static_cast<std::uint8_t>(index));
}

void TrafficNetWorck::SendActivateVehicleTrailer(int index, bool condition) {
    if (std::in_range<std::uint8_t>(index)) Send(kTrailerCall, static_cast<std::uint8_t>(index), condition);
}

void TrafficNetWorck::SyncTraffic() { Network::Client().trafficStatisticsEnabled = true; }

void TrafficNetWorck::ResiveCreatedVehicle(std::uint8_t type) {
    // An unknown class is not counted, while a known one counts even when it is refused. With 40
    // records the 41st request creates nothing, and as long as there are no records every request
    // is refused.
    const auto known = EnumFromNumber<VehicleType>(type);
    // No honest peer needs more cars than there are records.
    if (known && carsAskedFor_++ < trafficMoveManager_->Vehicles().size())
        trafficVehicleManager_->CreateNewVehicle(*known);
}

void TrafficNetWorck::ResiveCurrentSpeed(std::uint8_t currentSpeed, std::uint8_t vehicleIndex) {
    VehicleMoveItem* record = trafficMoveManager_->GetVehicleData(vehicleIndex);
    if (!record) return;
    // The limit only rises: a 90 lifts a MaxSpeed of 80 to 90, while a 0 leaves it, so that
    // ViewPlayer can bring the car back up to it. The fields are written directly, because
    // ChangeSpeed in the car would send the speed back.
    record->MaxSpeed = std::max<int>(record->MaxSpeed, currentSpeed);
    record->currentSpeed = currentSpeed;
}

void TrafficNetWorck::ResiveChangeLaneVehicle(std::int16_t index) {
    Log::Debug("Я-----------");
    Log::Debug("╰(*°▽°*)╯ индекс данных транспорта = {}", index);
    // Only the wish is set. Reshaflelinkwaypoint acts on it at a waypoint where the lane beside is
    // free by this peer's own marks.
    if (VehicleMoveItem* record = trafficMoveManager_->GetVehicleData(index)) record->WillChangeLane = true;
}

void TrafficNetWorck::ResiveCrashImpulse(std::int16_t index, float, float, float) {
    const VehicleMoveItem* record = trafficMoveManager_->GetVehicleData(index);
    // The impulse is not used, and a record with no car here stays in traffic.
    if (auto* car = record ? trafficVehicleManager_->CarOf(*record) : nullptr) car->ResiveImpulse();
}

void TrafficNetWorck::ResiveActivateVehicle(std::uint8_t vehicleIndex, std::uint8_t vehicleDataIndex) {
    VehicleMoveItem* record = trafficMoveManager_->GetVehicleData(vehicleDataIndex);
    if (!record || record->HasCar() || record->TrafficCrashed) return;
    // The place comes from this peer's own record, since the call carries none.
    if (const std::optional<Ray> place = PlaceOf(trafficMoveManager_->AllWaypoints(), *record)) {
        trafficVehicleManager_->ActivateVehicleToPos(vehicleIndex, place->origin, LookRotation(place->direction),
                                                     *record);
    }
}

void TrafficNetWorck::ResiveActivateVehicleTrailer(std::uint8_t index, bool condition) {
    VehicleMoveItem* record = trafficMoveManager_->GetVehicleData(index);
    if (!record) return;
    Log::Warning("ResiveActivateVehicleTrailer: condition={} listIndex={}", condition, record->ListIndex);
    // Kept in the record even without a car, so that Show sets the trailer right when one is lent.
    record->trailerActivate = condition;
    const auto* car = trafficVehicleManager_->CarOf(*record);
    if (car && car->trailer) car->trailer->SetActive(condition);
}

}  // namespace oncoming
