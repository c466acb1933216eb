// What the player has bought for one car, and which of it is installed. Entries are never removed, only flagged.
#pragma once

#include "engine/base/json.h"
#include "game/core/cars/vehicle_data.h"

namespace oncoming {

struct VehicleUpgradeInfo {
    VehicleDivision division{};
    VehicleParts part{};
    int upgradeIndex = 0;
    bool established = false;

    bool operator==(const VehicleUpgradeInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(VehicleUpgradeInfo, (), (division, part, upgradeIndex, established))

struct VehicleDetailInfo {
    ModelDetail model{};
    int detailIndex = 0;
    bool established = false;

    bool operator==(const VehicleDetailInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(VehicleDetailInfo, (), (model, detailIndex, established))

struct PlayerVehicleInfo {
    VehicleName vehicleName{};
    std::vector<VehicleUpgradeInfo> boughtUpgrades;
    OrderedMap<ModelDetail, std::vector<VehicleDetailInfo>> boughtDetails;

    /// Null when it was never bought.
    [[nodiscard]] const VehicleUpgradeInfo* FindVehicleUpgradeInfo(VehicleDivision division, VehicleParts part,
                                                                   int upgradeIndex) const;
    /// Records the level if it is new. Installing it uninstalls the part's other levels.
    void ChangeEstablishedUpgrade(VehicleDivision division, VehicleParts part, int upgradeIndex, bool established);
    /// Appends without any test.
    void AddUpgrade(VehicleDivision division, VehicleParts part, int upgradeIndex, bool established);
    [[nodiscard]] std::vector<VehicleUpgradeInfo> GetUpgradesByType(VehicleDivision division, VehicleParts part) const;

    // The same for body-kit pieces and their slots.
    [[nodiscard]] const VehicleDetailInfo* FindDetailInfo(ModelDetail model, int detailIndex) const;
    void ChangeEstablishedDetail(ModelDetail model, int detailIndex, bool established);
    void AddDetail(ModelDetail model, int detailIndex, bool established);
    [[nodiscard]] const std::vector<VehicleDetailInfo>* GetDetailsByType(ModelDetail model) const {
        return boughtDetails.Find(model);
    }

    bool operator==(const PlayerVehicleInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(PlayerVehicleInfo, (), (vehicleName, boughtUpgrades, boughtDetails))

/// A car's document in the cloud: its purchases and its look.
struct PlayerVehicleInfoV2 : PlayerVehicleInfo {
    Color bodyColor = kWhite;
    int bodyMaterialTypeIndex = 0;
    Color rimsColor = kWhite;
    std::vector<StickerItem> stickers;
};
BOOST_DESCRIBE_STRUCT(PlayerVehicleInfoV2, (PlayerVehicleInfo), (bodyColor, bodyMaterialTypeIndex, rimsColor, stickers))

namespace PlayerVehicleInfoConverter {

[[nodiscard]] Json ConvertUpgradeInfoToDictionary(const VehicleUpgradeInfo& upgrade);
[[nodiscard]] Json ConvertDetailInfoToDictionary(const VehicleDetailInfo& detail);
[[nodiscard]] Json CreateListOfDetails(const std::vector<VehicleDetailInfo>& details);
/// Puts the record into `mainDict` in the form of the cloud database.
void CreateDataForVehicle(Json& mainDict, const PlayerVehicleInfo& vehicleInfo);

}  // namespace PlayerVehicleInfoConverter
}  // namespace oncoming
