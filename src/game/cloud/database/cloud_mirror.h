// The player's data in the cloud database, for the `cloudDatabase` save mode, which the game itself never selects.
#pragma once

#include "game/cloud/database/cloud_manager.h"
#include "game/core/player/player_mirror.h"

namespace oncoming {

/// It lives beside the `CloudManager`. Every sum is changed in a transaction, so a failed read writes nothing.
class CloudMirror final : public PlayerMirror {
public:
    /// How often one update of the score sums asks whether the database has caught up with this device.
    int countOfRequests = 100;

    Task<bool> GetVehiclesInfo() override;
    /// One car's purchases; nothing after a failure.
    Task<std::optional<PlayerVehicleInfo>> GetVehicleDetailsAndUpgrades(VehicleName vehicleName);
    void UpdateVehicleDetails(VehicleName vehicleName, ModelDetail slot,
                              const std::vector<VehicleDetailInfo>& details) override;
    void UpdateVehicleUpgrades(VehicleName vehicleName, VehicleDivision division, VehicleParts part,
                               const std::vector<VehicleUpgradeInfo>& upgrades) override;

    Task<std::optional<std::string>> GetPlayerName() override { return Read<std::string>("playerName"); }
    void UpdatePlayerName(const std::string& playerName) { UpdateNode("", {{"playerName", playerName}}); }
    Task<int> GetAvatarIndex() override { co_return (co_await Read<int>("avatarIndex")).value_or(0); }
    void UpdateAvatarIndex(int avatarIndex) { UpdateNode("", {{"avatarIndex", avatarIndex}}); }

    /// A player who has no money node yet is given the starting money.
    Task<std::optional<MoneyDataStruct>> RetrieveMoneyData() override;
    void UpdateMoneyData(std::int64_t summandDollars, std::int64_t summandGold) override;
    void SaveNewMoneyData(std::int64_t newDollarsValue, std::int64_t newGoldValue) override;

    Task<std::optional<int>> RetrievePlayerExperience() override { return Read<int>("experience"); }
    void SavePlayerExperience(int experience) { UpdateNode("", {{"experience", experience}}); }
    void UpdatePlayerExperience(int summandExp) override;

    Task<std::optional<std::map<AchievementId, int>>> RetrieveAchievements();
    void SaveAchievement(AchievementId aId) override { UpdateNode("achievements", {{NameOf(aId), 1}}); }

    Task<RaceScore> GetGlobalScore() override {
        co_return (co_await Read<RaceScore>("score/global")).value_or(RaceScore());
    }
    Task<int> GetCountOfRaces() override;
    void AddDataGamescore(const RaceScore& score) override;
    Task<> UpdateGlobalScore(RaceScore newScore);
    Task<std::optional<int>> GetMaxDriftScore() override { return Read<int>("score/maxDriftScore"); }
    void UpdateMaxDriftScore(int maxDriftScore) override { UpdateNode("score", {{"maxDriftScore", maxDriftScore}}); }

    Task<std::optional<RatingEntry>> GetRatingEntryOfThisPlayer() override {
        return cloud_->GetRatingEntryOfThisPlayer();
    }
    void UpdateRatingEntry(const RatingEntry& entry) override { cloud_->UpdateRatingEntry(entry); }
    Task<std::optional<std::map<int, std::int64_t>>> GetExistingRatingValues() override {
        return cloud_->GetExistingRatingValues();
    }
    void ChangeExestingRatingValues(int rating, int change) override {
        cloud_->ChangeExestingRatingValues(rating, change);
    }

private:
    void Awake() override;
    Task<bool> UpdateGlobalScore_CheckTimestamp();

    // These take a path below the player's own node.
    template <class T>
    Task<std::optional<T>> Read(std::string_view path) {
        return cloud_->Download<T>(cloud_->UserPath(path));
    }
    Task<std::optional<Json>> ReadNode(std::string_view path) {
        return cloud_->DownloadDataSnapshotSync(cloud_->UserPath(path));
    }
    void UpdateNode(std::string_view path, Json children) {
        cloud_->UpdateData(cloud_->UserPath(path), std::move(children));
    }

    Ref<CloudManager> cloud_;
};

}  // namespace oncoming
