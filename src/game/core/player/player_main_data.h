// The player's profile and garage: name, avatar, owned cars and what was bought for each.
#pragma once

#include "game/core/player/player_store.h"
#include "game/core/player/player_vehicle_info.h"

namespace oncoming {

class VehicleUpgradePool;

class PlayerMainData : public PlayerStore {
public:
    static constexpr VehicleName kStarterCar = VehicleName::HondaB13;
    static constexpr char kDefaultName[] = "New Player";

    ReactiveField<std::vector<VehicleName>> availableCars;
    ReactiveField<OrderedMap<VehicleName, PlayerVehicleInfo>> vehiclesInfo;
    ReactiveField<VehicleName> choosedVehicle{VehicleName::Smart};
    ReactiveField<std::string> playerName{kDefaultName};
    ReactiveField<int> avatarIndex;

    /// A purchase is complete; for the cloud save.
    Event<const PlayerVehicleInfo&> carBought;
    /// `AddVehicleInfo` has brought a car that was not owned; for the list of owned cars.
    Event<VehicleName> carRestored;

    /// A player without a car is given the starter. What part of a damaged save tells is kept: a record tells of a
    /// car owned, and an owned car without a record, or with a list of one that cannot be read, gets what it has.
    Task<> LoadAll();
    void SaveAll() const;
    /// Cut to what the profile allows.
    void SetAndSavePlayerName(std::string newPlayerName);
    /// The longest start of `name` that the profile allows: a stored or received name may be of any length.
    [[nodiscard]] static std::string BoundedName(std::string_view name);
    /// Hands the store the table from which a new car's stock upgrades are recorded: the game's own when the run
    /// begins, and the one that the performance tuning starts with (`VehicleUpgradePool::onTuningStart`).
    void GetVehicleUpgradePool(VehicleUpgradePool& pool);

    [[nodiscard]] bool Owns(VehicleName vehicleName) const;
    /// Owns and chooses the car, records what it comes with, and saves.
    void AddBoughtCar(VehicleName vehicleName, const VehicleData& data);
    /// Owns the car and replaces its record. Saves nothing.
    void AddVehicleInfo(VehicleName vehicleName, PlayerVehicleInfo playerVehicleInfo);

    // Without a car's name, these work on the chosen car.
    [[nodiscard]] bool IsThisVehicleDetailBought(VehicleName vehicleName, ModelDetail modelDetail, int packIndex) const;
    [[nodiscard]] bool IsThisVehicleDetailBought(ModelDetail modelDetail, int packIndex) const;
    /// Records the piece as installed, and saves.
    void AddBoughtVehicleDetail(VehicleName vehicleName, ModelDetail modelDetail, int packIndex);

    /// Null when it was never bought.
    [[nodiscard]] const VehicleUpgradeInfo* GetInfoAboutVehicleUpgrade(VehicleName vehicleName,
                                                                       VehicleDivision division, VehicleParts part,
                                                                       int upgradeIndex) const;
    [[nodiscard]] const VehicleUpgradeInfo* GetInfoAboutVehicleUpgrade(VehicleDivision division, VehicleParts part,
                                                                       int upgradeIndex) const;
    void AddVehicleUpgrade(VehicleDivision division, VehicleParts part, int upgradeIndex, bool established);
    void SaveChangesInUpgrades(VehicleDivision division, VehicleParts part);
    void AddVehicleUpgradeAndSave(VehicleDivision division, VehicleParts part, int upgradeIndex, bool established);

private:
    PlayerVehicleInfo& RecordOf(VehicleName vehicleName);
    bool RecordStockUpgrades(VehicleName vehicleName);
    /// The cars whose record has a list that could not be read whole.
    std::vector<VehicleName> LoadRecords();
    void KeepRecordsConsistent(const std::vector<VehicleName>& unreadLists);

    Ref<VehicleUpgradePool> vehicleUpgradePool_;
};

}  // namespace oncoming
