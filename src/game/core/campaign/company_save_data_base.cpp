/*
 * Keeps a list of enemies and their states for each campaign location, all stored under one key.
 * Load reads the lists and has FillGaps fit them to the present locationsDataBase. Lists are keyed
 * by the location's index from 0, and enemies are found by name. SetEnemyState and SetNextisOpen
 * change only the memory, so Save has to follow for a change to last.
 */
#include "game/core/campaign/company_save_data_base.h"

#include "engine/storage/storage.h"
#include "game/core/game_manager.h"

namespace oncoming {
namespace {

constexpr char kSaveKey[] = "CompanySaveData_EnemyState";

void Open(EnemyProgress& enemy) {
    // A beaten enemy stays beaten when the one before it is fought again.
    if (enemy.state != EnemyCardState::Defeated) enemy.state = EnemyCardState::Open;
}

}  // namespace

void CompanySaveDataBase::Load() {
    auto stored = Saves().TryLoad<decltype(enemyStates)>(kSaveKey);
    if (!stored) return Save();
    enemyStates = std::move(*stored);
    if (FillGaps()) Save();
}

bool CompanySaveDataBase::FillGaps() {
    // The copy is needed because SetDefaultData clears the lists, and it shows at the end whether
    // anything changed.
    const OrderedMap<int, std::vector<EnemyProgress>> read = enemyStates;
    SetDefaultData();
    for (auto& [index, list] : enemyStates) {
        const auto* found = read.Find(index);
        for (EnemyProgress& enemy : list) {
            // None marks an enemy whose state the save does not tell; the last loop settles it.
            enemy.state = EnemyCardState::None;
            if (!found) continue;
            const auto same = std::ranges::find(*found, enemy.name, &EnemyProgress::name);
            if (same != found->end()) enemy.state = same->state;
        }
    }
    for (const auto& [index, list] : read) {
        for (const EnemyProgress& enemy : list) {
            auto& known = enemyStates[index];
            // Enemies that the locations no longer list are kept behind the others, so their
            // progress survives. Nameless ones are dropped, and the count keeps a name from
            // entering a list twice.
            if (!enemy.name.empty() && std::ranges::count(known, enemy.name, &EnemyProgress::name) == 0) {
                known.push_back(enemy);
            }
        }
    }
    std::vector<EnemyProgress*> enemies;
    for (int index = 0; index < std::ssize(locationsDataBase->locations); ++index) {
        // SetDefaultData has made a list for each location, so this lookup adds none and the
        // pointers stay valid.
        for (EnemyProgress& enemy : enemyStates[index]) enemies.push_back(&enemy);
    }
    // The campaign is beaten in order, so an enemy before one that was reached has been beaten.
    const auto reached = std::ranges::find_if(enemies.rbegin(), enemies.rend(), [](const EnemyProgress* enemy) {
        return enemy->state == EnemyCardState::Open || enemy->state == EnemyCardState::Defeated;
    });
    // Turns the reverse position into an index from the front: with five enemies and a match at
    // index 2, 3 - 1 = 2. Without a match it is -1.
    const std::ptrdiff_t lastReached = enemies.rend() - reached - 1;
    const bool nextIsOpen = lastReached < 0 || enemies[lastReached]->state == EnemyCardState::Defeated;
    for (std::ptrdiff_t i = 0; i < std::ssize(enemies); ++i) {
        if (enemies[i]->state != EnemyCardState::None) continue;
        if (i < lastReached) {
            enemies[i]->state = EnemyCardState::Defeated;
        } else {
            // Defeated, None, Defeated, None, None becomes three Defeated, then Open and Locked.
            // Were the third still Open, the fourth would be Locked.
            enemies[i]->state = i == lastReached + 1 && nextIsOpen ? EnemyCardState::Open : EnemyCardState::Locked;
        }
    }
    return enemyStates != read;
}

void CompanySaveDataBase::Save() {
    // The first save writes the defaults, which is how Load begins a new campaign.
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
    // Asking for an unknown enemy adds it as Locked; SetEnemyState relies on this.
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
        // In a location of three, beating the second opens the third, and beating the third opens
        // the first of the next location. After the last location nothing opens.
        if (i + 1 < list->size()) {
            Open((*list)[i + 1]);
        } else if (locationIndex + 1 < std::ssize(locationsDataBase->locations)) {
            if (auto* next = enemyStates.Find(locationIndex + 1); next && !next->empty()) Open(next->front());
        }
    }
}

}  // namespace oncoming
