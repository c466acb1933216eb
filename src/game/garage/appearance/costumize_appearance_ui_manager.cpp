/*
 * Runs the appearance screen by closing everything and then opening what the chosen page or slot
 * needs. `OpenPage` and `ChooseDetail` both go through `CloseKit` and `OnPanelChanged`, so panels,
 * previews and cameras of the earlier page do not linger. A body-kit slot is a level deeper than
 * its page and returns to the slot list through the back stack. `LoadBTNs` has to follow each
 * change of car, as the buttons are built from that car's art.
 */
#include "game/garage/appearance/costumize_appearance_ui_manager.h"

#include "game/core/extensions.h"
#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {
namespace {

using Self = CostumizeAppearanceUIManager;
using Extensions::SetActiveAlpha;

/// At once, so that the panel which takes its place does not share the room with it.
void Hide(CanvasGroup& group) {
    group.GetObject().SetActive(false);
    SetActiveAlpha(group, false);
}

}  // namespace

void CostumizeAppearanceUIManager::Awake() {
    exitKitUI->onClick.AddListener(this, &Self::CloseKit);
    vinylsEditModeBtn->onClick.AddListener(this, &Self::EditPlacedStickers);
    stickerFilter->onValueChanged.AddListener(this, [this](bool images) {
        stickerCatalogue->SetLiveryStickerState(images);
        stickerCatalogue->SetLiveryTextState(!images);
    });
    // The pages are the same for all cars, so their buttons are made once, unlike the slot buttons
    // in `LoadBTNs`.
    for (const AppearancePage page : EnumValues<AppearancePage>()) CreateBtn(page);
}

void CostumizeAppearanceUIManager::LoadBTNs() {
    Log::Debug("Вызов метода Load Btn");
    bodyKitShop->CreateButtons();
    stickerCatalogue->CreateStickers();
    CreateSlotBtns();
    // Comes last, because opening the page also hides the pack buttons made above.
    OpenPage(AppearancePage::Body);
}

void CostumizeAppearanceUIManager::CreateBtn(AppearancePage page) {
    auto& button = detailBtnsContend->Instantiate(DetailBtnItem).Require<DetailPackBtnItem>();
    button.GetObject().name = NameOf(page) + "Page";
    button.detailNameText->SetKey("garage." + NameOf(page));
    button.myImage->sprite = GetDetailSprite(page == AppearancePage::Livery ? "None" : NameOf(page));
    button.myButton->onClick.AddListener(this, [this, page] { OpenPage(page); });
    createdBtns_[page] = button;
}

void CostumizeAppearanceUIManager::CreateSlotBtns() {
    // Clears the slots of the car shown before, which may differ from this car's.
    slotBtnsContend->DestroyChildren();
    for (const auto& [slot, choices] : appearanceManager->Art().models) {
        Object& button = slotBtnsContend->Instantiate(slotBtnItem);
        button.GetInChildren<Label>()->SetKey("detail." + NameOf(slot));
        button.Require<Button>().onClick.AddListener(this, [this, slot] { ChooseDetail(slot); });
    }
}

Sprite CostumizeAppearanceUIManager::GetDetailSprite(const std::string& key) const {
    if (const Sprite* sprite = detailSprites.Find(key)) return *sprite;
    Log::Error("Данного спрайта нет в пуле !{}", key);
    return detailSprites.at("None");
}

void CostumizeAppearanceUIManager::OnPanelChanged() {
    // Previews go before the panels do, so whatever opens next starts from the car as it was
    // saved.
    RestoreAllPurchases();
    // `None` matches no slot that has packs to offer, so this hides all pack buttons.
    bodyKitShop->ActivateKitBtns(ModelDetail::None);
    stickerCatalogue->SetLiveryState(BrushCursoreState::None);
    stickerCatalogue->editor->Leave();
    Closelast();
    wheelsCustomizer->Activate(false);
    paintPanel->Activate(false);
    for (const Ref<CanvasGroup>& group : {pointsPanel, chooseKitPanelCG, choosePackPanelCG}) Hide(*group);
    for (const Ref<Object>& object : {liveryFilterBtns, labelAboutMoney, liveryOrbitCam}) object->SetActive(false);
    vinylsEditModeBtn->GetObject().SetActive(false);
    appearanceManager->orbitCamera->GetObject().SetActive(true);
}

void CostumizeAppearanceUIManager::OpenPage(AppearancePage page) {
    // The order matters: the slot's back action is `ShowSlots`, which opens the slot list and the
    // tuning points, and `OnPanelChanged` then hides them again for pages that do not use them.
    CloseKit();
    OnPanelChanged();
    appearanceManager->DiactivateLastDetail();
    appearanceManager->ActivateCamera(ModelDetail::None);
    // On the livery page a drag must not switch cameras or fade the menu, since that page has its
    // own orbit camera.
    appearanceManager->ActivateCostumizeAppearanceManager(page != AppearancePage::Livery);
    for (const auto& [other, button] : createdBtns_) button->SetSelected(other == page);

    // Set for every page, so that a later opening of the paint panel does not keep the target of
    // the page before.
    paintPanel->ChangeState(page == AppearancePage::Wheels ? PaintState::Rims : PaintState::Body);
    switch (page) {
        case AppearancePage::Body:
            return ShowSlots();
        case AppearancePage::Paint:
            return paintPanel->Activate(true);
        case AppearancePage::Wheels:
            return wheelsCustomizer->Activate(true);
        case AppearancePage::Livery:
            return OpenLivery();
    }
}

void CostumizeAppearanceUIManager::OpenLivery() {
    for (const Ref<Object>& object : {liveryFilterBtns, liveryOrbitCam}) object->SetActive(true);
    vinylsEditModeBtn->GetObject().SetActive(true);
    // Stickers share the pack panel with the slots, but no slot is open here that this button
    // could close.
    exitKitUI->GetObject().SetActive(false);
    packListTitle->SetKey("garage.Livery");
    stickerFilter->SetOn(true);
    stickerCatalogue->SetLiveryState(BrushCursoreState::Sticker);
    SetActiveAlpha(choosePackPanelCG, true);
}

void CostumizeAppearanceUIManager::ShowSlots() {
    // Marks the slot as closed, so that the next `CloseKit` does not take a further entry off the
    // back stack.
    activeDetail_ = ModelDetail::None;
    appearanceManager->ActivateCamera(ModelDetail::None);
    // A slot's colour goes with its pack list: left open, the panel would cover the tuning points.
    paintPanel->Activate(false);
    paintPanel->ChangeState(PaintState::Body);
    Hide(*choosePackPanelCG);
    SetActiveAlpha(chooseKitPanelCG, true);
    SetActiveAlpha(pointsPanel, true);
}

void CostumizeAppearanceUIManager::ChooseDetail(ModelDetail detail) {
    // Takes off the entry of a slot that is still open. Going from one slot straight to another
    // thus leaves one entry on the stack, not two.
    CloseKit();
    OnPanelChanged();
    // Opened after `OnPanelChanged`, which would close it. `OpenKit` then points it at the rims or
    // the body.
    paintPanel->Activate(true);
    OpenKit(detail);
    MainBackBTNController::AddNewPanel(this, [this] { ShowSlots(); });
}

void CostumizeAppearanceUIManager::OpenKit(ModelDetail key) {
    activeDetail_ = key;
    // Lets a drag take over from the close-up, whatever page was open before.
    appearanceManager->Condition = true;
    paintPanel->ChangeState(key == ModelDetail::Disks ? PaintState::Rims : PaintState::Body);
    bodyKitShop->ActivateKitBtns(key);
    packListTitle->SetKey("detail." + NameOf(key));
    exitKitUI->GetObject().SetActive(true);
    SetActiveAlpha(choosePackPanelCG, true);
    // These two slots keep the current view, which is the overview when they are opened from the
    // slot list.
    if (key != ModelDetail::Disks && key != ModelDetail::Skirt) appearanceManager->ActivateCamera(key);
}

void CostumizeAppearanceUIManager::CloseKit() {
    // Without this test, a call with no slot open would close some other panel's entry.
    if (activeDetail_ != ModelDetail::None) MainBackBTNController::CloseLast();
}

void CostumizeAppearanceUIManager::EditPlacedStickers() {
    const auto& slots = appearanceManager->Record().stickerSlots;
    // A record without sticker slots is tested first, as `front` may not be called on an empty
    // list.
    const bool hasStickers = !slots.empty() && !slots.front().stickers.empty();
    if (hasStickers) stickerCatalogue->editor->EditPlacedStickers();
}

void CostumizeAppearanceUIManager::ExitAppearanceUI() {
    OnPanelChanged();
    // Once this is off, the next `Update` counts a running drag as ended, lets the menu fade back
    // in and does not restore the close-up.
    appearanceManager->ActivateCostumizeAppearanceManager(false);
    appearanceManager->ActivateCamera(ModelDetail::None);
}

}  // namespace oncoming
