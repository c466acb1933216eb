// The rules of buying and installing one level of a part. The car is the player's chosen one.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "game/core/cars/vehicle_data_pool.h"
#include "game/core/cars/vehicle_upgrade_pool.h"

namespace oncoming {

/// Names a level in a car's upgrade table.
struct UpgradeKey {
    VehicleDivision division{};
    VehicleParts part{};
    int level = 0;
};

class CostumizePerformanceManager : public Component {
public:
    static inline PerRun<Event<VehicleUpgradePool&>>& onStart = VehicleUpgradePool::onTuningStart;

    Injected<VehicleDataPool> vehicleDataPool{this};
    Injected<VehicleUpgradePool> vehicleUpgradePool{this};

    [[nodiscard]] VehicleData& Car() const;
    [[nodiscard]] VehicleUpgradeDataItem& Table() const;
    [[nodiscard]] LevelItem& Level(UpgradeKey key) const { return Levels(key).at(key.level); }
    [[nodiscard]] bool IsBought(UpgradeKey key) const;

    /// False, and nothing changes, when the player cannot pay. It is not installed yet.
    bool Buy(UpgradeKey key);
    /// In place of the part's other levels. Saves the car, the table and the player's record together.
    void Install(UpgradeKey key);
    /// Gives the car the levels that the player's record has as installed, as after a restore from the cloud.
    void FollowPlayerRecord();

private:
    void Start() override { onStart.Invoke(*vehicleUpgradePool); }
    [[nodiscard]] OrderedMap<int, LevelItem>& Levels(UpgradeKey key) const {
        return Table().items.at(key.division).parts.at(key.part).levels;
    }
    void Fit(UpgradeKey key);
};

}  // namespace oncoming
