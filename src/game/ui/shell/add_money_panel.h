// One offer of dollars for gold.
#pragma once

#include "engine/widgets/controls/button.h"
#include "engine/widgets/label.h"

namespace oncoming {

class AddMoneyPanel : public Component {
public:
    Ref<Button> buyButton;
    Ref<Label> moneyText;
    Ref<Label> goldCostText;
    int money = 0;
    int goldCost = 0;

    void UpdateButtonStatus();
    void BuyMoney(int dollars, int gold);

private:
    void OnEnable() override;
    void Start() override;
};

}  // namespace oncoming
