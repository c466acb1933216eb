/*
 * Keeps the received achievements as a list and a count in memory, and as one key each in the save
 * file. `LoadAchievements` rebuilds the first two from the keys, and `AddAchievementId` updates
 * all of them.
 */
#include "game/core/player/achievements_data.h"

#include "engine/base/log.h"
#include "game/core/player/data_base.h"

namespace oncoming {
namespace {

/// Only the presence of the key counts.
std::string SaveKey(AchievementId aId) { return "playerAchievement_" + NameOf(aId); }

}  // namespace

void AchievementsData::LoadAchievements() {
    for (const AchievementId aId : EnumValues<AchievementId>()) {
        // The second condition keeps a repeated load from listing an achievement twice.
        if (Saves().KeyExists(SaveKey(aId)) && !IsReceived(aId)) receivedAchs.Contents().push_back(aId);
    }
    countOfReceived.SetValue(static_cast<int>(receivedAchs.Value().size()));
    Log::Debug("AchievementsData: LoadAchievements: receivedAchs.Value = {}", JsonText(ToJson(receivedAchs.Value())));
    for (const AchievementId aId : receivedAchs.Value()) {
        Log::Debug("AchievementsData: LoadAchievements: receivedAchs.Value: aId={}", aId);
    }
}

bool AchievementsData::IsReceived(AchievementId aId) const { return std::ranges::count(receivedAchs.Value(), aId) > 0; }

void AchievementsData::AddAchievementId(AchievementId aId) {
    Log::Debug("AchievementsData: AddAchievementId is called, aId={}", aId);
    if (!IsReceived(aId)) {
        // The list grows before the count, so whoever reads it once the count has changed finds
        // the new entry.
        receivedAchs.Contents().push_back(aId);
        countOfReceived.SetValue(countOfReceived.Value() + 1);
    }
    // Runs for an achievement already received too, so a repeated call sends and saves it again
    // without counting it twice.
    if (const auto mirror = DataBase::Mirror()) mirror->SaveAchievement(aId);
    Saves().Save(SaveKey(aId), true);
}

void AchievementsData::AddAchievementAsString(std::string_view achivementName) {
    if (const auto aId = EnumFromName<AchievementId>(achivementName)) return AddAchievementId(*aId);
    Log::Error("DataBase: AddAchievementAsString: can't parse {} as Enum.AchievementId", achivementName);
}

// The saved keys are not touched, so while they remain, `LoadAchievements` brings the list back.
void AchievementsData::Clear() {
    receivedAchs.Clear();
    countOfReceived.Clear();
}

}  // namespace oncoming
