// Keeps the traffic of two peers together by telling each what a shown car has changed on the other.
#pragma once

#include "engine/base/run.h"
#include "game/race/traffic/vehicle_move_item.h"
#include "services/rooms/scene/network_view.h"

namespace oncoming {

class TrafficMoveManager;
class TrafficVehicleManager;

/// Records are named by their list index. Outside online races nothing is sent.
class TrafficNetWorck : public Component {
public:
    static inline PerRun<Ref<TrafficNetWorck>> instance;

    /// A wreck that a peer was once to be told of. Nothing adds one, so the list stays empty.
    struct CrashedVehicle {
        int listIndex = 0;
        VehicleType vehicleType = VehicleType::passenger;
        Ref<Object> transform;

        [[nodiscard]] bool operator==(const CrashedVehicle& other) const {
            return listIndex == other.listIndex && vehicleType == other.vehicleType &&
                   transform.Get() == other.transform.Get();
        }
    };
    std::vector<CrashedVehicle> crashedTraffic;
    /// Unless an equal entry is there.
    void AddTrafficVehicle_Crashed(const CrashedVehicle& vehicle);
    void RemoveTrafficVehicle_Crashed(const CrashedVehicle& vehicle) { std::erase(crashedTraffic, vehicle); }

    void SendCreatedVehicle(VehicleType vehicleType);
    /// The call has one byte for the index, so a record beyond that sends nothing.
    void SendCurrentSpeed(int currentSpeed, int index);
    void SendChangeLane(int index);
    void SendTrafficVehicleCrash(int index, Vec3 impulse);
    /// Names the pool car that the record holds. Races leave each peer to choose its own.
    void SendActivateVehicle(int index);
    void SendActivateVehicleTrailer(int index, bool condition);
    /// Has the room client count what it sends and receives, for a developer to read.
    static void SyncTraffic();

    void ResiveCreatedVehicle(std::uint8_t type);
    void ResiveCurrentSpeed(std::uint8_t currentSpeed, std::uint8_t vehicleIndex);
    void ResiveChangeLaneVehicle(std::int16_t index);
    void ResiveCrashImpulse(std::int16_t index, float x, float y, float z);
    /// Ignored unless the record could be lent that car here.
    void ResiveActivateVehicle(std::uint8_t vehicleIndex, std::uint8_t vehicleDataIndex);
    void ResiveActivateVehicleTrailer(std::uint8_t index, bool condition);
    /// Heard and passed over: no peer sends where its records are.
    void ResiveTrafficPosData() {}
    void ResiveCrashedTrafficData(const Bytes& /*typeIndex*/, const std::vector<float>& /*positions*/,
                                  const std::vector<float>& /*rotation*/) {}

private:
    void Awake() override;

    template <class... Arguments>
    void Send(const RemoteCall<Arguments...>& call, const std::type_identity_t<Arguments>&... arguments) const;

    Ref<NetworkView> netView_;
    Ref<TrafficMoveManager> trafficMoveManager_;
    Ref<TrafficVehicleManager> trafficVehicleManager_;
    std::size_t carsAskedFor_ = 0;
};

}  // namespace oncoming
