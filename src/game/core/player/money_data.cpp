/*
 * Loads, changes and saves the two balances. A payment goes through `AddMoneyWithCheck`, which
 * tests both currencies and then hands over to `AddMoneyValues`; that one bounds the result,
 * updates the fields, tells the cloud mirror if there is one, and saves. The save mode in
 * `DataBase` must be set before loading, as it decides where the amounts come from.
 */
#include "game/core/player/money_data.h"

#include "game/core/player/data_base.h"

namespace oncoming {
namespace {

constexpr char es_dollars[] = "playerDollars";
constexpr char es_gold[] = "playerGold";

/// A loaded amount may lie outside the range; a change in that direction brings it back.
std::int64_t Changed(std::int64_t amount, std::int64_t summand) {
    // Only the bound that the change moves towards is applied: 50 with a summand of -80 gives 0,
    // and 9,999,999,990 with 20 gives 9,999,999,999. A zero summand leaves even an amount outside
    // the range as it is.
    const std::int64_t sum = SaturatingAdd(amount, summand);
    if (summand == 0) return amount;
    return summand > 0 ? std::min(sum, MoneyData::maxAmountOfMoney) : std::max<std::int64_t>(sum, 0);
}

std::int64_t Difference(std::int64_t after, std::int64_t before) {
    // `INT64_MIN` has no positive counterpart, so `before` is raised by one in that case to keep
    // the negation from overflowing.
    return SaturatingAdd(after, -std::max(before, -INT64_MAX));
}

}  // namespace

MoneyDataStruct MoneyDataStruct::StringJsonToStruct(std::string_view json) {
    return FromJson<MoneyDataStruct>(ParseJson(json));
}

Json MoneyDataStruct::ConvertToDictionary() const { return ToJson(*this); }

Task<> MoneyData::LoadMoneyData() {
    if (DataBase::verification == DataBase::VerificationOption::deviceStore) {
        // Each currency falls back to its starting amount on its own, so a missing gold entry does
        // not reset the dollars.
        dollars.SetValue(
            Saves().TryLoadWhole(es_dollars, std::int64_t{0}, maxAmountOfMoney).value_or(kStartingMoney.dollars));
        gold.SetValue(Saves().TryLoadWhole(es_gold, std::int64_t{0}, maxAmountOfMoney).value_or(kStartingMoney.gold));
    } else if (const Ref<PlayerMirror> mirror = DataBase::Mirror()) {
        const MoneyDataStruct money = (co_await mirror->RetrieveMoneyData()).value_or(kStartingMoney);
        dollars.SetValue(money.dollars);
        gold.SetValue(money.gold);
    }
    loaded_ = true;
}

void MoneyData::AddMoneyValues(std::int64_t summandDollars, std::int64_t summandGold) {
    const MoneyDataStruct before{dollars.Value(), gold.Value()};
    const MoneyDataStruct after{Changed(before.dollars, summandDollars), Changed(before.gold, summandGold)};
    dollars.SetValue(after.dollars);
    gold.SetValue(after.gold);
    if (const auto mirror = DataBase::Mirror()) {
        // The mirror gets the change that took effect, not the one asked for: 50 dollars with a
        // summand of -80 sends -50.
        mirror->UpdateMoneyData(Difference(after.dollars, before.dollars), Difference(after.gold, before.gold));
    }
    SaveAll();
}

bool MoneyData::AddMoneyWithCheck(std::int64_t summandDollars, std::int64_t summandGold) {
    // Both currencies are tested before either changes, so a price in dollars and gold is paid in
    // full or not at all.
    if (!CheckForAmountOfDollars(summandDollars) || !CheckForAmountOfGold(summandGold)) return false;
    AddMoneyValues(summandDollars, summandGold);
    return true;
}

bool MoneyData::CheckForAmountOfDollars(std::int64_t summand) const {
    return SaturatingAdd(dollars.Value(), summand) >= 0;
}

bool MoneyData::CheckForAmountOfGold(std::int64_t summand) const { return SaturatingAdd(gold.Value(), summand) >= 0; }

void MoneyData::SetMoneyValues(std::int64_t newDollarsValue, std::int64_t newGoldValue) {
    dollars.SetValue(std::clamp<std::int64_t>(newDollarsValue, 0, maxAmountOfMoney));
    gold.SetValue(std::clamp<std::int64_t>(newGoldValue, 0, maxAmountOfMoney));
    if (const auto mirror = DataBase::Mirror()) mirror->SaveNewMoneyData(dollars.Value(), gold.Value());
    if (DataBase::verification == DataBase::VerificationOption::deviceStore) SaveAll();
}

void MoneyData::SaveAll() const {
    Save(es_dollars, dollars);
    Save(es_gold, gold);
}

void MoneyData::Clear() {
    dollars.Clear();
    gold.Clear();
}

}  // namespace oncoming
