// Keeps the signed-in account's copy of the player's data: sent whenever the menu loads, restored on signing in.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "game/cloud/saves/functions_api.h"
#include "game/core/cars/vehicle_data_pool.h"
#include "game/core/player/player_vehicle_info.h"

namespace oncoming {

/// The half of a car's cloud document that says how it looks.
struct VehicleCustomizationData {
    VehicleName vehicleName{};
    std::vector<StickerItem> stickers;
    Color bodyColor;
    Color rimsColor;
    int bodyMaterialTypeIndex = 0;
};
BOOST_DESCRIBE_STRUCT(VehicleCustomizationData, (),
                      (vehicleName, stickers, bodyColor, rimsColor, bodyMaterialTypeIndex))

class FunctionsManager : public Component {
public:
    static inline PerRun<Ref<FunctionsManager>> instance;
    /// A restore has ended well.
    static inline PerRun<Event<>> eventDataRestored;

    Ref<VehicleDataPool> vehicleDataPool;

    /// The first call only subscribes to the menu's loads.
    void SaveAllData();

    // Each of these sends nothing that this account already has, and nothing during a restore.
    Task<> SavePlayerAchievements();
    Task<> SavePlayerMainData();
    Task<> SavePlayerStatistics();
    Task<> SavePlayerVehicleUpgradesAndDetailsByName(PlayerVehicleInfo vehicleInfo);
    Task<> SavePlayerVehicleCustomizeByName(VehicleName vehicleName);
    void SavePlayerMoney() const;

    /// Fails with the first step that fails.
    Task<> LoadAllData();

private:
    using SaveCall = Task<FunctionsApi::Response> (*)(const std::string&);

    void Awake() override;
    /// `announcement` is logged, with the hash, when the payload goes.
    Task<> SendIfChanged(std::string payloadName, std::string text, SaveCall call, std::string announcement);

    bool listenerAdded_ = false;
    int restoresRunning_ = 0;
    /// The hash of each payload that the account `sentTo_` has, or is being sent.
    std::map<std::string, std::size_t> sentHashes_;
    std::string sentTo_;
};

}  // namespace oncoming
