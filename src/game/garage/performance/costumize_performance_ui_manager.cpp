/*
 * Turns the chosen car's upgrade table into one button per level and passes presses on to the
 * manager that holds the rules. Enabling the screen rebuilds the buttons hidden; opening a
 * division reveals its own and clears the selection. Choosing a level refreshes all buttons and
 * previews the level in the stats panel. After a purchase or an installation, `ChoosePart` runs
 * again, so the buttons are redrawn from the manager's state and need to remember just their key.
 */
#include "game/garage/performance/costumize_performance_ui_manager.h"

#include "game/core/extensions.h"
#include "game/garage/choosing/chosen_car.h"
#include "game/garage/performance/changer_panel_ui.h"
#include "game/garage/price_tag.h"
#include "game/ui/shell/main_back_btn_controller.h"
#include "game/ui/shell/upper_panel_controller.h"

namespace oncoming {

// The old buttons go first, as they may belong to another car. The player's record is applied
// before the panel is filled, so its figures include the installed levels.
void CostumizePerformanceUIManager::OnEnable() {
    ClearAllBtns();
    performanceManager->FollowPlayerRecord();
    CreateDevisionBtns();
    ChangerPanelUI::instance->Show(performanceManager->Car());
}

void CostumizePerformanceUIManager::CreateDevisionBtns() {
    performanceManager->Table().ForEachLevel([this](VehicleDivision division, VehicleParts part, int level,
                                                    const LevelItem&) { CreatePartBtn({division, part, level}); });
}

// The list is emptied before the objects are destroyed, so it never holds a destroyed button.
void CostumizePerformanceUIManager::ClearAllBtns() {
    for (const Ref<PartBtnItem>& item : std::exchange(createdPartBtns_, {})) item->GetObject().Destroy();
}

void CostumizePerformanceUIManager::CreatePartBtn(UpgradeKey key) {
    auto& item = partBtnsParent->Instantiate(partBtnGO).Require<PartBtnItem>();
    item.key = key;
    item.myText->SetKey("part." + NameOf(key.part), {{"level", key.level}});
    item.myIm->sprite = uIDataBase.partImages.at(key.part);
    // Star indices start at 0, so level 2 lights stars 0 and 1, and a level above the number of
    // stars lights them all.
    for (int star = 0; star < std::ssize(item.starts); ++star) item.starts[star]->SetActive(star < key.level);

    const LevelItem& level = performanceManager->Level(key);
    Log::Debug("CreatePartBtns: key={} part.Key={} partLevel.Key={} progressCondition={}", key.division, key.part,
               key.level, level.progressCondition);
    Log::Debug("CreatePartBtns: upgradeInfo={}", performanceManager->IsBought(key) ? "bought" : "null");
    const bool locked = level.progressCondition == ProgressCondition::Close;
    item.priceText->SetText(DollarText(level.price));
    item.lockGo->SetActive(locked);
    // Disabling this button is also what keeps a locked level from being bought, since the buy
    // button appears only on a chosen level.
    item.myBtn->buttonB->interactable = !locked;
    item.myBtn->onClick.AddListener(this, [this, &item] { ChoosePart(&item); });
    // Ownership is looked up at the press, not when the button is made, so the same button buys
    // first and installs afterwards.
    item.buyBtn->onClick.AddListener(
        this, [this, &item] { performanceManager->IsBought(item.key) ? EstablishePart(item) : HandleBuying(item); });
    item.GetObject().SetActive(false);
    createdPartBtns_.emplace_back(item);
}

void CostumizePerformanceUIManager::ActivatePartBtn(VehicleDivision key) {
    for (const Ref<PartBtnItem>& item : createdPartBtns_) item->GetObject().SetActive(item->key.division == key);
}

void CostumizePerformanceUIManager::OpenDivision(VehicleDivision key) {
    divisionPanelCG->blocksPointer = false;
    Extensions::SetActiveAlpha(divisionPanelCG, false);
    Extensions::SetActiveAlpha(partPanelCG, true);
    ActivatePartBtn(key);
    // Drops a selection left from an earlier visit, which `CloseDivision` does not clear, and
    // hides the buy buttons with it.
    ChoosePart(nullptr);
    ChangerPanelUI::instance->myGo->SetActive(true);
    MainBackBTNController::AddNewPanel(this, [this] { CloseDivision(); });
}

void CostumizePerformanceUIManager::CloseDivision() {
    divisionPanelCG->blocksPointer = true;
    Extensions::SetActiveAlpha(divisionPanelCG, true);
    Extensions::SetActiveAlpha(partPanelCG, false);
    ChangerPanelUI::instance->ChangeChangerValue({});
    ChangerPanelUI::instance->myGo->SetActive(false);
}

// Refreshes the buttons of all divisions, hidden ones too, so at most one stays chosen. The
// preview compares the level with what the car has now; right after that level is installed, the
// difference is zero.
void CostumizePerformanceUIManager::ChoosePart(const PartBtnItem* chosen) {
    for (const Ref<PartBtnItem>& item : createdPartBtns_) Refresh(*item, item == chosen);
    if (!chosen) return ChangerPanelUI::instance->ChangeChangerValue({});
    const UpgradeKey key = chosen->key;
    Log::Debug("CostumizePerformanceUIManager: ChoosePart: partBtnItem.PartIndex={}", key.level);
    ChangerPanelUI::instance->SetChangedDataItem(performanceManager->Level(key).vehicleData, performanceManager->Car(),
                                                 key.division, key.part);
}

// An unbought level shows its price on the label until it is chosen, and then on the buy button
// instead. A bought one shows no price, and an established one gets no buy button even when
// chosen.
void CostumizePerformanceUIManager::Refresh(PartBtnItem& item, bool chosen) const {
    const LevelItem& level = performanceManager->Level(item.key);
    const bool bought = performanceManager->IsBought(item.key);
    item.myBtn->Activate(chosen);
    item.establishedGo->SetActive(level.established);
    item.priceText->GetObject().SetActive(!bought && !chosen);
    BuyBtnActivate(item, chosen && !level.established);
}

void CostumizePerformanceUIManager::BuyBtnActivate(PartBtnItem& item, bool shown) const {
    item.buyBtn->GetObject().SetActive(shown);
    if (!performanceManager->IsBought(item.key))
        return ShowOffer(*item.buyBtnText, performanceManager->Level(item.key).price);
    item.buyBtnText->SetKey("garage.Set");
    // `ShowOffer` may have left the text red while the level was still for sale.
    item.buyBtnText->color = kWhite;
}

// Choosing the item again after a purchase turns its price into the offer to install.
void CostumizePerformanceUIManager::HandleBuying(const PartBtnItem& item) {
    performanceManager->Buy(item.key) ? ChoosePart(&item) : labelAboutMoney->SetActive(true);
}

// `Show` must come before `ChoosePart`: it loads the new figures and clears the old preview, and
// the change is then worked out against the updated car. The power event goes out last, when the
// car has been changed and saved.
void CostumizePerformanceUIManager::EstablishePart(const PartBtnItem& item) {
    Log::Debug("CostumizePerformanceUIManager: EstablishePart: partBtnItem.PartIndex={}", item.key.level);
    performanceManager->Install(item.key);
    ChangerPanelUI::instance->Show(performanceManager->Car());
    ChoosePart(&item);
    UpperPanelController::vehiclePowerEvent.Invoke(ChosenCar());
}

}  // namespace oncoming
