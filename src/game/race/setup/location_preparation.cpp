/*
 * Picks the road and direction for the current enemy by switching start points, finish points and
 * walls on or off. It also hands the chosen start to InitializeLevel, which places the cars there,
 * so it has to run before they are created.
 */
#include "game/race/setup/location_preparation.h"

#include "game/core/game_manager.h"

namespace oncoming {

void LocationPreparation::Choose(LocationData& location) {
    GameManager::currentLocationData = location;
    // The fallback takes the first entry, so the location must have at least one enemy.
    if (!location.GetCurrentEnemy()) GameManager::currentEnemyName = location.enemyData.begin()->first;
}

void LocationPreparation::LocationPreparationLogic() {
    if (!GameManager::currentLocationData) return;
    const EnemyCardItem& card = GameManager::currentLocationData->GetEnemyCardItem();
    for (int road = 0; road < std::ssize(roadsPointlinks); ++road) {
        if (std::ranges::count(card.roadIndexes, road) == 0) continue;
        const auto& [forward, back] = roadsPointlinks[road];
        RoadSettings(forward, card.direction);
        RoadSettings(back, !card.direction);
        // If the card lists several roads, the last one sets the start.
        initializeLevel->instPoint = (card.direction ? forward : back).startPoint;
    }
}

void LocationPreparation::RoadSettings(const RoadPointLinkItem& item, bool condition) {
    if (GameManager::GameRaceMode == RaceMode::freeDrive) return;
    for (const Ref<Object>& wall : item.wals) {
        if (wall) wall->SetActive(condition);
    }
    if (!item.startPoint) return;
    item.startPoint->SetActive(condition);
    item.finishPoint->SetActive(condition);
}

}  // namespace oncoming
