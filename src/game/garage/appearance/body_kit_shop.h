// The buttons of the shown car's body-kit packs: a tap previews one, and the buy button makes it part of the car.
#pragma once

#include "game/garage/appearance/costumize_appearance_manager.h"
#include "game/garage/appearance/kit_pack_btn_item.h"

namespace oncoming {

class BodyKitShop : public Component {
public:
    Template PackBtnItem;  ///< Carries a `KitPackBtnItem`.
    Ref<Object> packBtnsContend;
    Ref<Button> buyBtnDetail;
    Ref<Label> buyBtnDetailText;
    Ref<Object> labelAboutMoney;
    Ref<CostumizeAppearanceManager> appearanceManager;

    /// For the shown car; they start hidden.
    void CreateButtons();
    /// Hides those of every other slot.
    void ActivateKitBtns(ModelDetail slot);
    /// Index -1 only previews the empty slot, and leaves the earlier choice on offer.
    void ChoosePack(ModelDetail slot, int index);
    /// Pays for the chosen pack and fits it; the button is hidden for a pack that is owned.
    void BuyDetail();
    /// Drops the choice, and puts the car back to its saved assembly.
    void RestoreAllPurchases();

private:
    void Awake() override { buyBtnDetail->onClick.AddListener(this, &BodyKitShop::BuyDetail); }
    void ClearBtn();
    void CreatePackBTN(int index, ModelDetail slot, const Pack* pack);
    /// "Bought" for a pack that the player owns, else its price; and the tick on the one that the car wears.
    void ShowOwnership(ModelDetail slot, KitPackBtnItem& button) const;
    [[nodiscard]] static bool CheckBoughtDetail(ModelDetail slot, int index);
    /// Pays for a pack that is not owned. False, with a notice, when the player cannot.
    [[nodiscard]] bool CheckToBuy(ModelDetail slot, int index, int price);
    /// Frames that pack's button alone.
    void Mark(std::optional<VehicleAssemblyDataItem> pack);

    OrderedMap<ModelDetail, std::vector<Ref<KitPackBtnItem>>> vehicleKitBtns_;
    std::optional<VehicleAssemblyDataItem> choosenPack_;
};

}  // namespace oncoming
