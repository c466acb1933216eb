/*
 * Compares the player's level, race count and collision score with the goals in the catalogue, and
 * records and pays each achievement once. `Initialize` runs when the player's data is loaded,
 * subscribes to the counters and checks their present values. `Check` puts newly reached ids in a
 * queue, from which an endless routine takes one at a time to show its banner.
 */
#include "game/core/economy/achievmnts_manager.h"

#include "engine/widgets/localization.h"
#include "game/core/player/data_base.h"
#include "game/core/single_instance.h"

namespace oncoming {

void AchievmntsManager::Awake() {
    // A component that fails to claim the instance never subscribes, so it neither pays nor
    // announces anything.
    if (ClaimInstance(*this)) DataBase::eventDataLoaded.AddListener(this, &AchievmntsManager::Initialize);
}

void AchievmntsManager::Initialize() {
    const auto watch = [this](auto& counter, auto check) {
        // The check is called directly as well, so that the loaded value is judged without waiting
        // for its next change.
        counter.OnValueChange(this, [this, check](auto value) { (this->*check)(value); });
        (this->*check)(counter.Value());
    };
    watch(DataBase::playerLevelData.level, &AchievmntsManager::CheckForLevel);
    watch(DataBase::statsData.countOfRaces, &AchievmntsManager::CheckForCountOfRaces);
    watch(DataBase::statsData.score.at(TypeOfScore::collisions), &AchievmntsManager::CheckForCollisionsScore);

    // What was reached before this run is paid, but not announced.
    queueForShowingAchs_.clear();
    HandleQueueForShowingAchs();
}

void AchievmntsManager::CheckForLevel(int level) {
    Check(level, AchievementId::playerLevel_BEGIN, AchievementId::playerLevel_END);
}

void AchievmntsManager::CheckForCountOfRaces(int count) {
    Check(count, AchievementId::countOfRaces_BEGIN, AchievementId::countOfRaces_END);
}

void AchievmntsManager::CheckForCollisionsScore(std::int64_t score) {
    Check(score, AchievementId::scoreCollisions_BEGIN, AchievementId::scoreCollisions_END);
}

void AchievmntsManager::Check(std::int64_t counter, AchievementId aIdBegin, AchievementId aIdEnd) {
    for (const AchievementId aId : EnumValues<AchievementId>()) {
        // Both bounds are exclusive: the BEGIN and END ids only mark the range and are never
        // granted. Skipping received ids keeps a reward from being paid again at every later
        // change of the counter.
        if (aId <= aIdBegin || aId >= aIdEnd || DataBase::achievementsData.IsReceived(aId)) continue;
        const auto entry = std::ranges::find(achievementsSo->entries, aId, &Achievement::id);
        if (entry == achievementsSo->entries.end()) continue;
        Achievement& achievement = *entry;
        Log::Debug("AchievmntsManager: achievementsDict[{}].goal={}", aId, achievement.goal);
        // Stored before the goal is tested, so that `GetInfoAboutAchievement` can report progress
        // towards a goal not yet reached.
        achievement.currentValue = counter;
        if (!achievement.IsReached()) continue;
        // One change can grant several: a counter that jumps from 1 to 10 passes goals of 5 and
        // 10, and each is queued and paid.
        queueForShowingAchs_.push_back(aId);
        DataBase::achievementsData.AddAchievementId(aId);
        DataBase::moneyData.AddMoneyValues(0, standardGoldReward);
    }
}

Routine AchievmntsManager::HandleQueueForShowingAchs() {
    for (;;) {
        co_await Delay(timeForShowingAch);
        // Going back to the delay keeps an empty queue from spinning without a pause.
        if (queueForShowingAchs_.empty()) continue;
        // Not awaited, so the banner runs alongside this loop. The id is passed by value, which
        // lets the queue drop its entry straight away.
        ShowAchievemnt(queueForShowingAchs_.front());
        queueForShowingAchs_.pop_front();
    }
}

Routine AchievmntsManager::ShowAchievemnt(AchievementId aId) {
    const Ref<Object> banner = dontDestroyCanvas->Instantiate(templatePanelAchievement);
    // `Find` can be dereferenced because `Check` queues only ids that it has found in the
    // catalogue.
    const Achievement& achievement = *achievementsSo->Find(aId);
    auto& popUp = banner->Require<AchievementPopUp>();
    popUp.SetValues(Localization::Get(achievement.lsName), Localization::Get(achievement.lsDesciprion),
                    standardGoldReward);
    popUp.Activate();
    // Nine tenths of the interval, 4.5 s out of 5, so one banner is gone before the next appears.
    co_await Delay(timeForShowingAch * 0.9f);
    // The banner may have been destroyed during the wait, and `popUp` refers into it.
    if (banner) popUp.DestroyThisGo();
}

AchievmntsManager::Progress AchievmntsManager::GetInfoAboutAchievement(AchievementId aId) const {
    const Achievement* achievement = achievementsSo->Find(aId);
    if (!achievement) {
        Log::Info("AchievmntsManager: GetInfoAboutAchievement: i do NOT have info about achievement's id = {}", aId);
        return {};
    }
    const bool received = DataBase::achievementsData.IsReceived(aId);
    // A received achievement is no longer updated by `Check`, so its goal stands in for the stored
    // value.
    return {received, received ? achievement->goal : achievement->currentValue};
}

}  // namespace oncoming
