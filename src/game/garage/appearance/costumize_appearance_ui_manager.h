// The appearance screen and its four pages. Every change of page drops what was only previewed.
#pragma once

#include "game/garage/appearance/body_kit_shop.h"
#include "game/garage/appearance/paint_panel_controller.h"
#include "game/garage/appearance/sticker_catalogue.h"
#include "game/garage/appearance/wheels_customizer.h"

namespace oncoming {

BOOST_DEFINE_ENUM_CLASS(AppearancePage, Body, Paint, Wheels, Livery)

class CostumizeAppearanceUIManager : public Component {
public:
    Template DetailBtnItem;  ///< Carries a `DetailPackBtnItem`.
    Ref<Object> detailBtnsContend;
    /// By the page's name; "None" stands in for a missing one.
    OrderedMap<std::string, Sprite> detailSprites;
    /// The list of slots, with the template of its buttons, which carries a `Button` and a `Label`.
    Ref<CanvasGroup> chooseKitPanelCG;
    Ref<Object> slotBtnsContend;
    Template slotBtnItem;
    /// The list of packs or stickers.
    Ref<CanvasGroup> choosePackPanelCG;
    Ref<Label> packListTitle;
    Ref<CanvasGroup> pointsPanel;
    Ref<Button> exitKitUI;
    Ref<Button> vinylsEditModeBtn;
    Ref<Object> liveryFilterBtns;
    /// On for images, off for fonts.
    Ref<Toggle> stickerFilter;
    Ref<Object> liveryOrbitCam;
    Ref<Object> labelAboutMoney;

    Ref<PaintPanelController> paintPanel;
    Ref<WheelsCustomizer> wheelsCustomizer;
    Ref<BodyKitShop> bodyKitShop;
    Ref<StickerCatalogue> stickerCatalogue;
    Ref<CostumizeAppearanceManager> appearanceManager;

    /// Builds the buttons for the shown car, and opens the first page.
    void LoadBTNs();
    void OpenPage(AppearancePage page);
    /// Opens a body-kit slot, with an entry on the back stack.
    void ChooseDetail(ModelDetail detail);
    /// Back to the list of slots.
    void CloseKit();
    void ExitAppearanceUI();
    void RestoreAllPurchases() { bodyKitShop->RestoreAllPurchases(); }
    void Closelast() { stickerCatalogue->Closelast(); }

private:
    void Awake() override;
    void CreateBtn(AppearancePage page);
    void CreateSlotBtns();
    [[nodiscard]] Sprite GetDetailSprite(const std::string& key) const;
    void OnPanelChanged();
    void OpenKit(ModelDetail key);
    void OpenLivery();
    void ShowSlots();
    void EditPlacedStickers();

    OrderedMap<AppearancePage, Ref<DetailPackBtnItem>> createdBtns_;
    /// Other than `None` exactly while a slot's entry is on the back stack.
    ModelDetail activeDetail_ = ModelDetail::None;
};

}  // namespace oncoming
