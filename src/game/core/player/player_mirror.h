// What the stores ask of the cloud database in the `cloudDatabase` save mode.
#pragma once

#include <map>
#include <optional>

#include "engine/base/run.h"
#include "engine/scene/component.h"
#include "game/core/player/achievements_data.h"
#include "game/core/player/money_data.h"
#include "game/core/player/player_vehicle_info.h"
#include "game/core/player/statistics_data.h"

namespace oncoming {

/// A read gives nothing when the node is missing or the read has failed.
class PlayerMirror : public Component {
public:
    static inline PerRun<Ref<PlayerMirror>> instance;

    /// Rebuilds the owned cars and their records in the main data.
    virtual Task<bool> GetVehiclesInfo() = 0;
    virtual Task<std::optional<std::string>> GetPlayerName() = 0;
    virtual Task<int> GetAvatarIndex() = 0;
    virtual void UpdateVehicleDetails(VehicleName vehicleName, ModelDetail slot,
                                      const std::vector<VehicleDetailInfo>& details) = 0;
    virtual void UpdateVehicleUpgrades(VehicleName vehicleName, VehicleDivision division, VehicleParts part,
                                       const std::vector<VehicleUpgradeInfo>& upgrades) = 0;

    virtual Task<std::optional<MoneyDataStruct>> RetrieveMoneyData() = 0;
    virtual void UpdateMoneyData(std::int64_t summandDollars, std::int64_t summandGold) = 0;
    virtual void SaveNewMoneyData(std::int64_t newDollarsValue, std::int64_t newGoldValue) = 0;
    virtual Task<std::optional<int>> RetrievePlayerExperience() = 0;
    virtual void UpdatePlayerExperience(int summandExp) = 0;
    virtual void SaveAchievement(AchievementId aId) = 0;

    virtual Task<RaceScore> GetGlobalScore() = 0;
    virtual Task<int> GetCountOfRaces() = 0;
    virtual void AddDataGamescore(const RaceScore& score) = 0;
    virtual Task<std::optional<int>> GetMaxDriftScore() = 0;
    virtual void UpdateMaxDriftScore(int maxDriftScore) = 0;

    virtual Task<std::optional<RatingEntry>> GetRatingEntryOfThisPlayer() = 0;
    virtual void UpdateRatingEntry(const RatingEntry& entry) = 0;
    /// How many players have each rating.
    virtual Task<std::optional<std::map<int, std::int64_t>>> GetExistingRatingValues() = 0;
    virtual void ChangeExestingRatingValues(int rating, int change) = 0;
};

}  // namespace oncoming
