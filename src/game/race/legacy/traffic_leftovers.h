// Traffic components that an earlier network set-up placed in race scenes. None of them sends or changes anything.
#pragma once

#include "engine/base/random.h"
#include "engine/base/run.h"
#include "engine/scene/scene.h"
#include "game/race/traffic/traffic_random_manager.h"
#include "game/race/traffic/traffic_vehicle_ai_controller.h"
#include "services/rooms/scene/network.h"
#include "services/rooms/scene/network_behaviour.h"

namespace oncoming {

/// Meant to send traffic as raw room events. The room service has no raw events, so there is nothing to listen to.
class NetWorckSystemBurst : public NetworkBehaviour {
public:
    static inline PerRun<Ref<NetWorckSystemBurst>> instance;
    static constexpr std::uint8_t MyCustomEventCode = 1;

    void SendAddVehicle() {}
    void RemoveVehicle() {}
    void OnEventReceived() {}

private:
    void Awake() override { instance = this; }
    void Start() override { densityManager_ = Scene::Find<TrafficRandomManager>(); }

    Ref<TrafficRandomManager> densityManager_;
};

/// Meant to stream the master's traffic cars by id; its list of them stays empty.
class TrafficSyncManager : public Component {
public:
    static inline PerRun<Ref<TrafficSyncManager>> Instance;

    void RegisterCar() {}
    void UpdateCarData() {}

private:
    void Awake() override { Instance = this; }
    void Start() override {
        if (Network::IsMaster()) cars_.emplace();
    }

    /// Made on the master only.
    std::optional<std::map<std::int32_t, Ref<TrafficVehicleAIController>>> cars_;
};

/// Lets go of cars that have fallen behind it; nothing gives it any.
class TrafficSpawner : public Component {
public:
    Ref<Object> carTemplate;   ///< Not read.
    int maxTrafficCount = 20;  ///< Not read.
    float spawnRadius = 200;   ///< m
    std::vector<Ref<Object>> spawnedCars;
    std::vector<Ref<Object>> waypoints;

    void SpawnCar() {}
    /// One of `waypoints`, at random; it throws when there are none.
    [[nodiscard]] Ref<Object> ChooseSpawnPoint() { return Random().Pick(waypoints); }

private:
    void Update() override {
        const Vec3 here = GetObject().Position();
        std::erase_if(spawnedCars, [&](const Ref<Object>& car) {
            return !car || glm::distance(car->Position(), here) > spawnRadius;
        });
    }
};

/// Holds the traffic cars of an earlier set-up, of which there are none.
class TrafficManager : public Component {
public:
    std::vector<Ref<TrafficVehicleAIController>> vehicles;
};

}  // namespace oncoming
