// For authoring the upgrade table, one car and one level at a time. Nothing here saves.
#pragma once

#include "game/core/cars/vehicle_upgrade_pool.h"

namespace oncoming {

class UpgradeTableEditor {
public:
    explicit UpgradeTableEditor(VehicleUpgradePool& pool);

    /// The car of `SetDef` and `SetToDefault`.
    VehicleName vehicleName{};
    /// The car of `AddNewDetailLevel` and `SetPrice`.
    VehicleName vehicleToAddLevel{};
    int level = 0;              ///< The one being filled, 0..2.
    VehicleDataItem endResult;  ///< What all the parts of a new level give together.
    OrderedMap<VehicleParts, float> detailPrices;

    /// Lays out two blank levels of every part under every division. Throws if the car has a division already.
    void SetDef();
    /// Installs level 0 of the car's parts, and offers level 1 again.
    void SetToDefault();
    /// Every car owns and uses level 0, and is offered all the others.
    void CloseToOpen();
    /// Kept for the inspector's button of that name; it changes nothing.
    void MaxToMin() {}
    /// Moves on to the next level; after the last comes the first.
    void Addlevel();
    /// Prices the level of every part, and moves on.
    void SetPrice();
    /// Splits `endResult` over the parts; springs get no level. It then holds absurd figures, so that reuse shows.
    void AddNewDetailLevel();

private:
    VehicleUpgradePool& pool_;
};

}  // namespace oncoming
