/*
 * Shows the enemy whose key is the current enemy name, and starts a race against a bot on the
 * current location's map. Opening hides the row of cards and fills the panel; closing, which the
 * back entry does too, brings the row back.
 */
#include "game/ui/campaign/enemy_info_panel.h"

#include "game/core/economy/money_manager.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/core/player/data_base.h"
#include "game/online/lobby/lobby_manager.h"
#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {

void EnemyInfoPanel::Activate(bool condition) {
    Extensions::SetActiveAlpha(canvasGroup, condition);
    cards->SetActive(!condition);
    if (!condition) return;
    MainBackBTNController::AddNewPanel(this, [this] { Activate(false); });
    LoadInfo();
}

void EnemyInfoPanel::LoadInfo() {
    // The location and the name must both be set before the panel opens; at() throws for a name
    // that the location lacks.
    EnemyData& enemy = GameManager::currentLocationData->enemyData.at(GameManager::currentEnemyName);
    EnemyCardItem& card = enemy.enemyCardItem;
    cardsManager->SetDataToCard(*cardController, enemy);
    descriptionText->SetKey(card.description);

    const VehicleDataItem performance = enemy.vehicleData.GetVehiclePerformance();
    hpText->SetText(std::to_string(RoundToInt(performance.horsepower)));
    maxSpeedText->SetText(std::to_string(RoundToInt(performance.speed)));
    torqueText->SetText(std::to_string(RoundToInt(performance.torque)));

    const auto setDataToReward = [&](const RewardUIItem& row, EnemyCardItem::ResultItem& medal, RewardTier tier) {
        // The payout depends on the player's level, and is written into the enemy's own data as
        // well as shown, so the stored figure dates from the last opening.
        medal.dollar = TierDollars(enemy, tier, DataBase::playerLevelData.level.Value());
        row.secondText->SetKey("campaign.points", {{"points", fmt::format("{}", medal.result)}});
        row.dollarRewardText->SetText(std::to_string(medal.dollar));
        row.goldRewardText->SetText(std::to_string(medal.gold));
    };
    setDataToReward(goldReward, card.BestResult, RewardTier::Best);
    setDataToReward(silverReward, card.RegulaResult, RewardTier::Regular);
    setDataToReward(bronzeReward, card.BadResult, RewardTier::Bad);
}

void EnemyInfoPanel::StartRace() {
    Log::Debug("Start race");
    lobbyManager->MapNumber = GameManager::currentLocationData->locationIndex;
    lobbyManager->StartGameWithBot();
}

}  // namespace oncoming
