#include "game/core/campaign/company_save_data_base.h"

#include "engine/storage/storage.h"
#include "game/core/game_manager.h"

namespace oncoming {
namespace {

constexpr char kSaveKey[] = "CompanySaveData_EnemyState";

void Open(EnemyProgress& enemy) {
    if (enemy.state != EnemyCardState::Defeated) enemy.state = EnemyCardState::Open;
}

}  // namespace

void CompanySaveDataBase::Load() {
    auto stored = Saves().TryLoad<decltype(enemyStates)>(kSaveKey);
    if (!stored) return Save();
    enemyStates = std::move(*stored);
}

void CompanySaveDataBase::Save() {
    if (!Saves().KeyExists(kSaveKey)) SetDefaultData();
    Saves().Save(kSaveKey, enemyStates);
}

void CompanySaveDataBase::SetDefaultData() {
    enemyStates.clear();
    for (const LocationData& location : locationsDataBase->locations) {
        const int index = static_cast<int>(enemyStates.size());
        auto& list = enemyStates[index];
        for (const auto& [key, enemy] : location.enemyData) {
            const bool first = index == 0 && list.empty();
            list.push_back({enemy.enemyCardItem.name, first ? EnemyCardState::Open : EnemyCardState::Locked});
        }
    }
}

EnemyCardState CompanySaveDataBase::GetEnemyState(int locationIndex, const std::string& enemyName) {
    auto& list = enemyStates[locationIndex];
    const auto found = std::ranges::find(list, enemyName, &EnemyProgress::name);
    if (found != list.end()) return found->state;
    list.push_back({enemyName, EnemyCardState::Locked});
    return EnemyCardState::Locked;
}

void CompanySaveDataBase::SetEnemyState(int locationIndex, const std::string& enemyName, EnemyCardState state) {
    GetEnemyState(locationIndex, enemyName);
    for (EnemyProgress& enemy : enemyStates[locationIndex]) {
        if (enemy.name == enemyName) enemy.state = state;
    }
}

void CompanySaveDataBase::SetNextisOpen(int locationIndex) {
    Log::Debug("открываю нового противника, тек имя = {}", GameManager::currentEnemyName);
    auto* list = enemyStates.Find(locationIndex);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].name != GameManager::currentEnemyName) continue;
        Log::Debug("Нашел его в листе  = {}", i);
        if (i + 1 < list->size()) {
            Open((*list)[i + 1]);
        } else if (locationIndex + 1 < std::ssize(locationsDataBase->locations)) {
            if (auto* next = enemyStates.Find(locationIndex + 1); next && !next->empty()) Open(next->front());
        }
    }
}

}  // namespace oncoming
