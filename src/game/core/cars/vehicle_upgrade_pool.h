// The upgrade table: for each car, division and part, the levels with their prices and the player's progress.
#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/run.h"
#include "game/core/cars/vehicle_data.h"

namespace oncoming {

struct LevelItem {
    VehicleDataItem vehicleData;  ///< All that the part gives at this level, not the gain over the one below.
    int price = 0;
    bool established = false;  ///< Installed.
    ProgressCondition progressCondition = ProgressCondition::None;
};
BOOST_DESCRIBE_STRUCT(LevelItem, (), (vehicleData, price, established, progressCondition))

struct VehicleLevelItem {
    OrderedMap<int, LevelItem> levels;
};
BOOST_DESCRIBE_STRUCT(VehicleLevelItem, (), (levels))

struct VehicleDivisionItem {
    OrderedMap<VehicleParts, VehicleLevelItem> parts;
};
BOOST_DESCRIBE_STRUCT(VehicleDivisionItem, (), (parts))

struct VehicleUpgradeDataItem {
    OrderedMap<VehicleDivision, VehicleDivisionItem> items;

    /// Calls `visit(division, part, levelIndex, level)` for every level, in table order.
    template <class Visit>
    void ForEachLevel(Visit visit) {
        for (auto& [division, divisionItem] : items) {
            for (auto& [part, partItem] : divisionItem.parts) {
                for (auto& [index, level] : partItem.levels) visit(division, part, index, level);
            }
        }
    }

    /// Splits a whole car's performance over the parts, as level `level` of each. Level 0 is bought and installed.
    void AddNewLevel(int level, const VehicleDataItem& total, const OrderedMap<VehicleParts, int>& prices);
    /// Copies each part's installed level into the car's state.
    void InstallInto(VehicleData& car);
    /// Works out each level's horsepower from its other figures.
    void SetHorsePower();
};
BOOST_DESCRIBE_STRUCT(VehicleUpgradeDataItem, (), (items))

class VehicleUpgradePool final : public Tracked {
public:
    /// Raised with its table when the performance tuning starts.
    static inline PerRun<Event<VehicleUpgradePool&>> onTuningStart;

    /// `Load` replaces it whole: remember a level by its keys, not by reference.
    OrderedMap<VehicleName, VehicleUpgradeDataItem> Data;
    /// For development: the next `Load` writes the authored table over the stored one.
    bool BeforeCommit = false;

    void Load();
    void Save() const;
    void SetHorsePower();
};

}  // namespace oncoming
