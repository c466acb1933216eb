/*
 * Builds one button for each pack of the shown car, previews the pack that is tapped, and sells
 * it. A preview changes only the car in view; the record changes in `BuyDetail`, after payment,
 * and is then saved. `choosenPack_` carries the choice from the tap to the purchase.
 * `CreateButtons` has to run before the others have anything to show, and again when another car
 * is shown.
 */
#include "game/garage/appearance/body_kit_shop.h"

#include "game/garage/price_tag.h"

namespace oncoming {
namespace {

constexpr char kBoughtKey[] = "garage.Bought";

}  // namespace

void BodyKitShop::ClearBtn() {
    // The map is emptied before the objects go, so it never holds buttons that are being
    // destroyed.
    for (const auto& [slot, buttons] : std::exchange(vehicleKitBtns_, {})) {
        for (const Ref<KitPackBtnItem>& button : buttons) button->GetObject().Destroy();
    }
}

void BodyKitShop::CreateButtons() {
    ClearBtn();
    for (const auto& [slot, choices] : appearanceManager->Art().models) {
        // Index -1 stands for the empty slot, and only slots whose piece can come off get such a
        // button. The packs count from 0 in the order of the kit, and `BuyDetail` finds the price
        // by that same index.
        if (choices.canRemove) CreatePackBTN(-1, slot, nullptr);
        for (int index = 0; const Pack& pack : choices.kit) CreatePackBTN(index++, slot, &pack);
    }
}

void BodyKitShop::CreatePackBTN(int index, ModelDetail slot, const Pack* pack) {
    auto& button = packBtnsContend->Instantiate(PackBtnItem).Require<KitPackBtnItem>();
    button.myIndex = index;
    button.myText->SetKey(pack ? "garage.Pack" : "garage.None", {{"index", index}});
    if (pack) {
        button.priceText->SetText(DollarText(pack->price));
    } else {
        button.priceText->SetKey("garage.Remove");
    }
    if (pack && pack->detailSprite) button.image->sprite = pack->detailSprite;
    button.myButton->onClick.AddListener(this, [=, this] { ChoosePack(slot, index); });
    button.GetObject().SetActive(false);
    vehicleKitBtns_[slot].emplace_back(button);
    if (pack) ShowOwnership(slot, button);
}

void BodyKitShop::ShowOwnership(ModelDetail slot, KitPackBtnItem& button) const {
    // Only replaces the text: the price has to be there already, as `CreatePackBTN` sets it first.
    if (CheckBoughtDetail(slot, button.myIndex)) button.priceText->SetKey(kBoughtKey);
    const auto& assembly = appearanceManager->Record().assemblyData;
    // The tick follows the saved record, not the preview, so trying on a pack does not move it.
    button.fittedMark->SetActive(std::ranges::find(assembly, VehicleAssemblyDataItem{slot, button.myIndex}) !=
                                 assembly.end());
}

void BodyKitShop::ActivateKitBtns(ModelDetail slot) {
    for (const auto& [other, buttons] : vehicleKitBtns_) {
        for (const Ref<KitPackBtnItem>& button : buttons) button->GetObject().SetActive(other == slot);
    }
}

void BodyKitShop::Mark(std::optional<VehicleAssemblyDataItem> pack) {
    for (const auto& [slot, buttons] : vehicleKitBtns_) {
        for (const Ref<KitPackBtnItem>& button : buttons) {
            // An empty `pack` equals no item, so `Mark(std::nullopt)` takes the frame off every
            // button.
            button->myButton->Activate(pack == VehicleAssemblyDataItem{slot, button->myIndex});
        }
    }
}

void BodyKitShop::ChoosePack(ModelDetail slot, int index) {
    Log::Debug("CostumizeAppearanceUIManager: ChoosePack: index={} modelDetail={}", index, slot);
    appearanceManager->CostumizeAppearance(slot, index);
    if (index < 0) return Mark(std::nullopt);

    choosenPack_ = {slot, index};
    Mark(choosenPack_);
    const bool owned = CheckBoughtDetail(slot, index);
    buyBtnDetail->GetObject().SetActive(!owned);
    buyBtnDetailText->SetKey(owned ? kBoughtKey : "garage.Buy");
}

bool BodyKitShop::CheckBoughtDetail(ModelDetail slot, int index) {
    return DataBase::playerMainData.IsThisVehicleDetailBought(slot, index);
}

bool BodyKitShop::CheckToBuy(ModelDetail slot, int index, int price) {
    // An owned pack passes without payment, so `BuyDetail` can fit it again at no cost.
    if (CheckBoughtDetail(slot, index)) return true;
    Log::Debug("CostumizeAppearanceUIManager: ChoosePack: pack.price={}", price);
    const bool paid = DataBase::moneyData.AddMoneyWithCheck(-price, 0);
    if (!paid) labelAboutMoney->SetActive(true);
    return paid;
}

void BodyKitShop::BuyDetail() {
    if (!choosenPack_) return;
    const auto [slot, index] = *choosenPack_;
    // The index is never negative here, since `ChoosePack` returns before it stores a choice of
    // -1.
    const int price = appearanceManager->Art().models.at(slot).kit.at(static_cast<std::size_t>(index)).price;
    // Payment comes first: when it fails, neither the purchases nor the record have been touched.
    if (!CheckToBuy(slot, index, price)) return;

    VehicleData& record = appearanceManager->Record();
    DataBase::playerMainData.AddBoughtVehicleDetail(record.vehicleDataKey, slot, index);
    record.Fit(slot, index);
    appearanceManager->SaveRecord();
    // All the slot's packs are refreshed, after the fitting, because the tick may have to leave
    // another button. The removal button is passed over, or its label could be replaced.
    for (const Ref<KitPackBtnItem>& button : vehicleKitBtns_.at(slot)) {
        if (button->myIndex >= 0) ShowOwnership(slot, *button);
    }
    // Chosen once more now that it is owned, which hides the buy button and changes its text.
    ChoosePack(slot, index);
}

void BodyKitShop::RestoreAllPurchases() {
    choosenPack_.reset();
    Mark(std::nullopt);
    buyBtnDetail->GetObject().SetActive(false);
    VehicleGarageBlank& car = appearanceManager->createdVehicle();
    // Every slot is turned off before the record is applied; otherwise a piece previewed in a slot
    // that the record leaves empty could stay on the car.
    for (const auto& [slot, pieces] : car.createdDetail) appearanceManager->TurnOffDetail(slot);
    car.CreateMyAssemly(appearanceManager->Record().assemblyData, appearanceManager->Art());
}

}  // namespace oncoming
