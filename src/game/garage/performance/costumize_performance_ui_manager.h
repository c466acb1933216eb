// The performance screen: divisions, their parts' levels, and the one button that buys or installs a level.
#pragma once

#include "engine/widgets/canvas_group.h"
#include "game/garage/performance/costumize_performance_manager.h"
#include "game/ui/settings/controller_type_btn.h"

namespace oncoming {

struct VehicleUIDataBase {
    OrderedMap<VehicleParts, Sprite> partImages;
};

/// One level of a part.
class PartBtnItem : public Component {
public:
    Ref<Label> myText;
    Ref<ControllerTypeBtn> myBtn;
    Ref<Image> myIm;
    /// As many are shown as the level is high.
    std::vector<Ref<Object>> starts;
    Ref<Object> lockGo;
    Ref<Object> establishedGo;
    Ref<Button> buyBtn;
    Ref<Label> buyBtnText;
    Ref<Label> priceText;
    UpgradeKey key;
};

/// Rebuilds its buttons for the chosen car each time that it is enabled.
class CostumizePerformanceUIManager : public Component {
public:
    Template partBtnGO;  ///< Carries a `PartBtnItem`.
    VehicleUIDataBase uIDataBase;
    Ref<Object> partBtnsParent;
    Ref<CanvasGroup> divisionPanelCG;
    Ref<CanvasGroup> partPanelCG;
    Ref<Object> labelAboutMoney;
    Ref<CostumizePerformanceManager> performanceManager;

    void OpenDivision(VehicleDivision key);
    void CloseDivision();

private:
    void OnEnable() override;
    void ClearAllBtns();
    void CreateDevisionBtns();
    void CreatePartBtn(UpgradeKey key);
    /// Hides those of every other division.
    void ActivatePartBtn(VehicleDivision key);
    /// Null selects nothing.
    void ChoosePart(const PartBtnItem* chosen);
    void Refresh(PartBtnItem& item, bool chosen) const;
    /// The buy button of a level that is not bought asks for its price; any other offers to install it.
    void BuyBtnActivate(PartBtnItem& item, bool shown) const;
    void HandleBuying(const PartBtnItem& item);
    void EstablishePart(const PartBtnItem& item);

    std::vector<Ref<PartBtnItem>> createdPartBtns_;
};

class DevisionBtnItem : public Component {
public:
    Ref<Button> myBtn;
    VehicleDivision myDivision{};
    Ref<CostumizePerformanceUIManager> costumizePerformanceUIManager;

private:
    void Awake() override {
        myBtn->onClick.AddListener(this, [this] { costumizePerformanceUIManager->OpenDivision(myDivision); });
    }
};

}  // namespace oncoming
