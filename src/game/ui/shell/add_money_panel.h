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
    /// Shown when the dollars would not fit under the ceiling; the gold is then kept.
    Ref<Object> labelNoRoom;
    int money = 0;
    int goldCost = 0;

    void UpdateButtonStatus();
    void BuyMoney(int dollars, int gold);

private:
    void OnEnable() override;
    void Start() override;
};

}  // namespace oncoming
