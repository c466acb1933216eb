// The state of every car model: as it leaves the factory, until the player's saved state replaces it.
#pragma once

#include <set>

#include "engine/base/ref.h"
#include "game/core/cars/vehicle_data.h"

namespace oncoming {

class VehicleDataPool final : public Tracked {
public:
    /// Loading overwrites an entry where it stands, so a reference to one stays good.
    OrderedMap<VehicleName, VehicleData> Data;

    /// Never writes over a stored car that this run has not loaded.
    void Save(VehicleName vehicleName);
    void SaveAll();
    /// A car that was never saved keeps its entry.
    void Load(VehicleName vehicleName);
    void LoadAll();

    /// Tells the player of each of `owned` whose state is gone from a save that holds the others': all are saved
    /// together, so it was lost, and the car is as it came.
    void NoteLostStates(const std::vector<VehicleName>& owned) const;

    /// White and metallic, with the stock kit, one empty livery slot and no performance.
    [[nodiscard]] static VehicleData DefaultData(VehicleName vehicleName);
    static void SetDefColorWheel(VehicleData& vehicleData) { vehicleData.currentWheelsColor = kWhite; }

private:
    void SetDefaultData(VehicleName vehicleName);

    std::set<VehicleName> upToDate_;
    /// Those whose state was in the save when it was loaded.
    std::set<VehicleName> stored_;
};

}  // namespace oncoming
