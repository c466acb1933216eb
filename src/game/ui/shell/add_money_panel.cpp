/*
 * Shows one offer and carries out its purchase. The button follows the gold balance, which is
 * checked on enabling, on a click and after a purchase.
 */
#include "game/ui/shell/add_money_panel.h"

#include "engine/scene/scene.h"
#include "game/core/player/data_base.h"

namespace oncoming {

void AddMoneyPanel::OnEnable() {
    if (moneyText) moneyText->SetText(std::to_string(money));
    if (goldCostText) goldCostText->SetMarkup(fmt::format("{}<sprite name=\"Gold\">", goldCost));
    UpdateButtonStatus();
}

void AddMoneyPanel::Start() {
    buyButton->onClick.AddListener(this, [this] { BuyMoney(money, goldCost); });
}

void AddMoneyPanel::UpdateButtonStatus() {
    // The cost is passed as a negative change, with the same sign as in AddMoneyValues.
    buyButton->interactable = DataBase::moneyData.CheckForAmountOfGold(-goldCost);
}

void AddMoneyPanel::BuyMoney(int dollars, int gold) {
    if (!DataBase::moneyData.CheckForAmountOfGold(-gold)) {
        buyButton->interactable = false;
        return;
    }
    // Clamped dollars would take the gold for less than the offer.
    if (DataBase::moneyData.dollars.Value() > MoneyData::maxAmountOfMoney - dollars) {
        if (labelNoRoom) labelNoRoom->SetActive(true);
        return;
    }
    DataBase::moneyData.AddMoneyValues(dollars, -gold);
    // Less gold may put other offers out of reach, so their buttons are refreshed too.
    for (AddMoneyPanel* panel : Scene::FindAll<AddMoneyPanel>()) panel->UpdateButtonStatus();
}

}  // namespace oncoming
