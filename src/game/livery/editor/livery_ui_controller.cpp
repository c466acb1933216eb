/*
 * Takes a sticker from the catalogue to the car through three states: armed, open and brush live.
 * Choosing a decal arms the editor, a touch on the car opens it and shows the brush, and `Done`
 * pastes the brush as a new sticker or finishes the edit in progress. `open_` and `PaintCondition`
 * are separate, since the editor can stay open with no brush in hand. Opening hands
 * `MainBackBTNController` the callback that closes, so the closing paths here go through
 * `CloseLast`. Gizmo and camera both take their place from `hitPosPoint`.
 */
#include "game/livery/editor/livery_ui_controller.h"

#include "engine/input/input.h"
#include "game/core/extensions.h"
#include "game/core/input/input_manager.h"
#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {
namespace {

/// The area that turns the camera lies behind everything else, and does not count.
bool PointerIsOnScene() {
    const Object* hit = Pointer::HitAt(Input::PointerPosition());
    return !hit || hit->Get<InputDragDelta>();
}

}  // namespace

void LiveryUIController::Awake() {
    LiveryCreator::PaintCondition = false;
    startCursorePos = Cursore->Position();
    saverUI->editBegan.AddListener(this, &LiveryUIController::BeginEdit);
    // Hides the brush only; the saver raised this itself, so `CancelEdit` is not called on it.
    saverUI->interrupted.AddListener(this, [this] { SetBrushLive(false); });
    saverUI->added.AddListener(this, [this](CreatedStickerItemUI& row) {
        // The record and its row go in together, but `ClearBought` empties only the rows, so the
        // two lists stop matching by index after it.
        boughtOneSeansStickers.push_back(row.stickerItem);
        boughtRows_.emplace_back(row);
    });
}

void LiveryUIController::Update() {
    // A hit calls the listener that `SetArmed` has left, which opens the editor.
    if (firstTouch_ && Input::PointerPressed() && PointerIsOnScene()) {
        liveryCreator->MoveBrushTo(Input::PointerPosition());
        liveryCreator->hitPosPoint = liveryCreator->hitPoint;
    }
    if (LiveryCreator::PaintCondition && PaintPanel().State() == PaintState::Livery) {
        liveryCreator->brushCursor->SetColor(PaintPanel().picker->GetColor());
    }
}

void LiveryUIController::LateUpdate() {
    // Projected again each frame: the point on the body can stay while the camera turns, and the
    // gizmo has to follow it on screen.
    if (Cursore->ActiveInHierarchy()) SetCursorePos(liveryCreator->hitPosPoint);
}

void LiveryUIController::SetCursorePos(Vec3 pos) {
    Cursore->SetPosition(Vec3(Vec2(liveryCreator->sceneCamera->WorldToScreenPoint(pos)), 0));
}

void LiveryUIController::ActivateCursore(bool condition) {
    Cursore->SetActive(condition);
    // Drops the turn that the rotation handle built up, so the next sticker starts with an upright
    // gizmo.
    cursoreCenter->SetLocalRotation({});
}

void LiveryUIController::AskForText(const StickerInfoItem& font, std::function<void(const std::string&)> confirmed) {
    // Disarmed while the words are typed, or a touch on the car could open the editor with the
    // earlier choice.
    SetArmed(false);
    inputPanel->SetFontAsset(*font.fontAsset);
    inputPanel->SetFontName(font.name);
    inputPanel->OnConfirumOneTime([panel = inputPanel, confirmed] { confirmed(panel->inputText); });
    inputPanel->inputField->Focus();
}

void LiveryUIController::SetDecal(int index, bool isSticker, const std::string& text) {
    if (open_) return;
    liveryCreator->SetDecal(index, isSticker, text);
    ActivateForFirstTouch();
}

void LiveryUIController::ActivateForFirstTouch() {
    dublicateBtn->GetObject().SetActive(true);
    totalVinylBar->SetCurrentTotalSticker(0);
    SetVinylMode(true);
    SetArmed(true);
}

void LiveryUIController::EditPlacedStickers() {
    if (open_) return;
    dublicateBtn->GetObject().SetActive(false);
    totalVinylBar->SetCurrentTotalSticker(0);
    Activate(true);
}

void LiveryUIController::Leave() {
    if (open_) MainBackBTNController::CloseLast();
    // These two matter when the editor was armed but never opened: vinyl mode and the hint are on,
    // yet no panel was registered to close.
    SetArmed(false);
    SetVinylMode(false);
}

void LiveryUIController::Activate(bool condition) {
    open_ = condition;
    SetArmed(false);
    SetVinylMode(condition);
    canvasGroup->blocksPointer = condition;
    tuningPanelCG->blocksPointer = !condition;
    Extensions::SetActiveAlpha(canvasGroup, condition);
    Extensions::SetActiveAlpha(tuningPanelCG, !condition);
    PaintPanel().Activate(condition);
    if (!condition) {
        Cancel();
        return costumizeAppearanceUIManager->Closelast();
    }
    PaintPanel().ChangeState(PaintState::Livery);
    SetDefaultColor();
    MainBackBTNController::AddNewPanel(this, [this] { Activate(false); });
}

void LiveryUIController::SetArmed(bool armed) {
    firstTouch_ = armed;
    firstTouchHint->SetActive(armed);
    liveryCreator->onTouchCar = nullptr;
    if (!armed) return;
    liveryCreator->onTouchCar = [editor = Ref<LiveryUIController>(this)] {
        editor->Activate(true);
        editor->SetBrushLive(true);
    };
}

void LiveryUIController::SetVinylMode(bool on) {
    // Acts on a change only: arming turns the mode on, and the opening touch asks for it again
    // with no effect.
    if (std::exchange(vinylMode_, on) != on)
        costumizeAppearanceUIManager->appearanceManager->createdVehicle().StartVinylMode(on);
}

void LiveryUIController::SetBrushLive(bool live) {
    LiveryCreator::PaintCondition = live;
    liveryCreator->brushCursor->GetObject().SetActive(live);
    ActivateCursore(live);
    brushTools->SetActive(live);
    if (!live) orbitCam->ReturnOriginalPos();
}

void LiveryUIController::BeginEdit(const StickerItem& sticker) {
    liveryCreator->SetBrushCursorState(sticker);
    SetBrushLive(true);
    orbitCam->SetPos(liveryCreator->hitPosPoint);
    PaintPanel().ChangeState(PaintState::Livery);
    // Needed because `Update` copies the picker's colour to the live brush each frame; otherwise
    // the sticker would take the colour left in the picker.
    PaintPanel().picker->SetColor(sticker.color.ToColor());
}

void LiveryUIController::Done() {
    if (!LiveryCreator::PaintCondition) return;
    PasteDecal(!saverUI->EditMode());
    SetBrushLive(false);
}

void LiveryUIController::PasteDecal(bool saveAsNew) {
    const StickerItem edited = liveryCreator->DescribeBrush();
    Object* placed = liveryCreator->PasteDecal(saveAsNew);
    // An edit goes to `FinishEdit` even with a null `placed`; a new sticker counts only if
    // something was placed.
    if (!saveAsNew) return saverUI->FinishEdit(edited, placed);
    if (!placed) return;
    totalVinylBar->AddTotalMoney(0);
    totalVinylBar->AddNewStickerTotal();
}

void LiveryUIController::Cancel() {
    saverUI->CancelEdit();
    SetBrushLive(false);
    PaintPanel().ChangeState(PaintState::Body);
}

void LiveryUIController::Dublicate() {
    // Turning the brush off in between also drops the camera's pull toward the sticker.
    Done();
    SetBrushLive(true);
}

void LiveryUIController::ClosePanel() {
    // Forgetting the edited row while the edit went on would leave the edit with no sticker to end; it ends here.
    saverUI->EditMode() ? Cancel() : MainBackBTNController::CloseLast();
    costumizeAppearanceUIManager->Closelast();
    liveryCreator->сhoosedDecalIndex = saverUI->choosedDecalBtnIndex = LiveryCreator::kNothing;
}

void LiveryUIController::ClearBought() {
    for (const Ref<CreatedStickerItemUI>& row : std::exchange(boughtRows_, {})) {
        if (row) saverUI->DelteSticker(*row);
    }
    totalVinylBar->SetCurrentTotalSticker(0);
}

void LiveryUIController::BuyBtnAction() {
    totalVinylBar->CurrentTotalSticker() > 0 ? acessToBuy->Ask(MainBackBTNController::CloseLast)
                                             : MainBackBTNController::CloseLast();
}

}  // namespace oncoming
