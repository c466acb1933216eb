// Puts the player's car into a free-drive map.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "game/race/cars/player_manager.h"

namespace oncoming {

class VehicleGarageBlank;

class FreeDrivePlayerInitializeManager : public Component {
public:
    static inline PerRun<Event<>> eventFirstPlayerIsReady;

    std::vector<Ref<Object>> spawnPoints;
    /// The network path of a person. With one, the player begins on foot and takes one of the parked cars.
    std::string player;
    std::vector<Ref<VehicleGarageBlank>> parkedCars;

    /// The chosen car, built from the player's record.
    Task<Ref<PlayerManager>> CreatePlayerVehicle(Vec3 position, Quat rotation);
    /// On foot, beside that point.
    void SpawnPlayer(const Object& spawn) const;

private:
    void Awake() override;
    void OnSceneLoaded(int buildIndex) override;
    void Start() override { Begin(); }
    Task<> Begin();
    Task<> Spawn();
    /// A random one of those on which no car stands, if there are any.
    [[nodiscard]] const Object& ChooseSpawnPoint() const;
};

}  // namespace oncoming
