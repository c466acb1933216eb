/*
 * Loads the player's stores one after another, raises `eventDataLoaded`, and then sets the flag
 * that lets `WhenLoaded` run an action at once.
 */
#include "game/core/player/data_base.h"

#include "engine/base/failure.h"
#include "engine/base/log.h"

namespace oncoming {

Task<> DataBase::Initialize(VerificationOption option) {
    if (dataIsLoaded) co_return;
    // Set before `Load()`, because stores pick their source by this mode.
    verification = option;
    co_await Load();
    Guarded("DataBase: eventDataLoaded", [] { eventDataLoaded.Invoke(true); });
    dataIsLoaded = true;
    Log::Info("DataBase: Initialize() end");
}

Task<> DataBase::Load() {
    playerMainData.LoadAll();
    co_await playerLevelData.LoadPlayerLevel();
    co_await moneyData.LoadMoneyData();
    achievementsData.LoadAchievements();
    co_await statsData.LoadAll();
}

void DataBase::Clear() {
    moneyData.Clear();
    playerLevelData.Clear();
    achievementsData.Clear();
    statsData.Clear();
}

void DataBase::WhenLoaded(const Tracked* owner, std::function<void()> action) {
    // With the flag set, no listener is added, since the event is not raised again.
    if (dataIsLoaded) return action();
    eventDataLoaded.AddListener(owner, [action = std::move(action)](bool) { Guarded("setting up a screen", action); });
}

}  // namespace oncoming
