/*
 * Turns a race result and its score into dollars and gold. `FinishRace` gathers the current enemy
 * and the player's level, `RaceBonus` picks the medal, and `TierDollars` prices it by the strength
 * of the enemy's car. The totals are kept in shared fields and announced before the money is
 * added.
 */
#include "game/core/economy/money_manager.h"

#include "game/core/game_manager.h"
#include "game/core/player/data_base.h"

namespace oncoming {
namespace {

constexpr int kDollarsWithoutResult = 1000;

/// Multiples of the enemy's strength, by tier.
constexpr std::array kRematchFactors{10, 8, 4};
constexpr std::array kFirstWinFactorsPerLevel{13, 9, 5};

}  // namespace

int TierDollars(const EnemyData& enemy, RewardTier tier, int playerLevel) {
    const VehicleDataItem car = enemy.vehicleData.GetVehiclePerformance();
    // Speed 200, torque 120, and rpm and brake together 8000 give (200 + 120 + 80) * 0.25 = 100.
    // The regular tier then pays 800 for a rematch, or 9 * 3 * 100 = 2700 for a first win at level
    // 3.
    const float strength = (car.speed + car.torque + (car.rpm + car.brake) / 100) * 0.25f;
    // The tier's number is the index into both factor arrays, so their order must follow
    // `RewardTier`.
    const auto row = static_cast<std::size_t>(tier);
    const int factor = enemy.defeated ? kRematchFactors[row] : kFirstWinFactorsPerLevel[row] * playerLevel;
    return Truncate(strength * static_cast<float>(factor));
}

MoneyDataStruct RaceBonus(MatchResult result, std::int64_t score, const EnemyData* enemy, int playerLevel) {
    if (result == MatchResult::none) return {kDollarsWithoutResult, 0};
    if (result != MatchResult::win || !enemy) return {};
    const EnemyCardItem& card = enemy->enemyCardItem;
    const auto pay = [&](RewardTier tier, const EnemyCardItem::ResultItem& medal) {
        return MoneyDataStruct{TierDollars(*enemy, tier, playerLevel), medal.gold};
    };
    // The best medal is tested first, since a score that earns it would normally pass the regular
    // test too. Meeting a threshold exactly is enough, and a win below both still pays the lowest
    // tier.
    if (card.BestResult.result <= static_cast<float>(score)) return pay(RewardTier::Best, card.BestResult);
    if (card.RegulaResult.result <= static_cast<float>(score)) return pay(RewardTier::Regular, card.RegulaResult);
    return pay(RewardTier::Bad, card.BadResult);
}

void MoneyManager::FinishRace(MatchResult matchResult, std::int64_t scoreResult) {
    if (!EnumFromNumber<MatchResult>(static_cast<int>(matchResult))) {
        // Leaves before anything is written, so the fields keep the previous race's figures.
        return Log::Error("MoneyManager: FinishRace: unexpected MatchResult {}", matchResult);
    }
    const Ref<LocationData> location = GameManager::currentLocationData;
    const MoneyDataStruct bonus = RaceBonus(matchResult, scoreResult, location ? location->GetCurrentEnemy() : nullptr,
                                            DataBase::playerLevelData.level.Value());
    // Whole division drops the remainder: 1249 points give 49 dollars. A negative score counts as
    // 0, so it cannot eat into the bonus.
    dollarsByScore = std::max<std::int64_t>(scoreResult / coefficientScoreToDollars, 0);
    summondDollar = dollarsByScore + bonus.dollars;
    setDollarsByScoreChangeEvent.Invoke(dollarsByScore);
    setTotalDollarsChangeEvent.Invoke(summondDollar);
    summondGold = bonus.gold;
    DataBase::moneyData.AddMoneyValues(summondDollar, summondGold);
}

}  // namespace oncoming
