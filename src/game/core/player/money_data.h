// The player's dollars and gold. Every change is saved at once.
#pragma once

#include "game/core/player/player_store.h"

namespace oncoming {

struct MoneyDataStruct {
    std::int64_t dollars = 0;
    std::int64_t gold = 0;

    [[nodiscard]] static MoneyDataStruct StringJsonToStruct(std::string_view json);
    [[nodiscard]] Json ConvertToDictionary() const;
    [[nodiscard]] static Json ValuesToDictionary(std::int64_t inputDollars, std::int64_t inputGold) {
        return MoneyDataStruct{inputDollars, inputGold}.ConvertToDictionary();
    }
};
BOOST_DESCRIBE_STRUCT(MoneyDataStruct, (), (dollars, gold))

/// A payment is a negative summand, a reward a positive one.
class MoneyData : public PlayerStore {
public:
    static constexpr std::int64_t maxAmountOfMoney = 9'999'999'999;
    static constexpr MoneyDataStruct kStartingMoney{10'000, 0};

    ReactiveField<std::int64_t> dollars;
    ReactiveField<std::int64_t> gold;

    Task<> LoadMoneyData();
    /// Stops at 0 and at the maximum.
    void AddMoneyValues(std::int64_t summandDollars, std::int64_t summandGold);
    /// False, and nothing changes, when the player cannot afford it.
    bool AddMoneyWithCheck(std::int64_t summandDollars, std::int64_t summandGold);
    [[nodiscard]] bool CheckForAmountOfDollars(std::int64_t summand) const;
    [[nodiscard]] bool CheckForAmountOfGold(std::int64_t summand) const;
    void SetMoneyValues(std::int64_t newDollarsValue, std::int64_t newGoldValue);
    void SaveAll() const;
    void Clear();
};

}  // namespace oncoming
