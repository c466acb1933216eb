/*
 * Looks up the enemy that `GameManager::currentEnemyName` selects, anew on each call, so a result
 * follows that name.
 */
#include "game/core/campaign/location_data.h"

#include "game/core/game_manager.h"

namespace oncoming {

EnemyData* LocationData::GetCurrentEnemy() { return enemyData.Find(GameManager::currentEnemyName); }

const EnemyCardItem& LocationData::GetEnemyCardItem() const {
    return enemyData.at(GameManager::currentEnemyName).enemyCardItem;
}

}  // namespace oncoming
