/*
 * Previews the picker's colour on the shown car, and writes it to the car's record only when it is
 * paid for, or at once when painting is free. Opening copies the record's colours into two maps:
 * lastSetedColor_ then follows what gets stored, while colorOnEnable_ stays as the state to go
 * back to. Apply touches the car alone and SetColor the record and the map, which is why closing
 * can paint the stored colours back over a preview.
 */
#include "game/garage/appearance/paint_panel_controller.h"

#include "game/core/extensions.h"
#include "game/garage/price_tag.h"

namespace oncoming {
namespace {

using Self = PaintPanelController;

constexpr float kFadeSeconds = 0.1f;
// The parts whose colour the record holds. Livery stays out, because Open stores no colour for it
// and Apply paints nothing for it.
constexpr std::array kCarStates{PaintState::Rims, PaintState::Body};

}  // namespace

void PaintPanelController::Start() {
    palette_.Attach(holderForSavedColors->GetAllInChildren<ButtonSavedColor>(Inactive::Include));
    palette_.addRequested.AddListener(this, &Self::SaveColorInMemory);
    palette_.applied.AddListener(&*picker, &ColorPicker::SetColor);
    eventActivate.AddListener(this, &Self::Activate);
    picker->onColorChanged.AddListener(this, &Self::Paint);
    buyBtn->onClick.AddListener(this, &Self::Buy);
    ruffnessSlider->onValueChanged.AddListener(this, &Self::SetWheelRuffness);
    // A drag changes the value many times, and each change shows on the car; saving waits until
    // the slider is let go.
    ruffnessSlider->onReleased.AddListener(&*appearanceManager, &CostumizeAppearanceManager::SaveRecord);
    for (int index = 0; index < std::ssize(materialTypes); ++index) {
        materialTypes[index]->onValueChanged.AddListener(this, [this, index](bool on) {
            // A move from type 0 to type 2 can report both toggles; only the one that turns on
            // sets the type.
            if (on) SeMaterialType(index);
        });
    }
}

void PaintPanelController::Activate(bool condition) {
    // A repeated call changes nothing. As isActive_ starts false, the first call to get past this
    // line opens the panel, so the loop below finds the colours that Open has stored.
    if (std::exchange(isActive_, condition) == condition) return;
    Extensions::SetActiveAlpha(canvasGroup, condition, kFadeSeconds);
    panelWithChars->SetActive(!condition);
    if (condition) return Open();
    for (const PaintState state : kCarStates) Apply(state, lastSetedColor_.at(state));
}

void PaintPanelController::Open() {
    const VehicleData& record = appearanceManager->Record();
    lastSetedColor_[PaintState::Body] = record.currentColor;
    lastSetedColor_[PaintState::Rims] = record.currentWheelsColor;
    colorOnEnable_ = lastSetedColor_;
    for (int index = 0; index < std::ssize(materialTypes); ++index) {
        // Set without notice, since showing the record must not count as a choice by the player.
        materialTypes[index]->SetOnWithoutNotify(index == record.bodyMaterialTypeIndex);
    }
    ruffnessSlider->SetValueWithoutNotify(record.wheelRuffness);
    ResetColor();
}

void PaintPanelController::ResetColor() {
    for (const PaintState state : kCarStates) {
        Apply(state, colorOnEnable_.at(state));
        SetColor(state, colorOnEnable_.at(state));
    }
    // The part is set before the picker, because Paint colours whichever part is current: with the
    // rims still chosen, a change reported by the picker would put the body's colour on them.
    ChangeState(PaintState::Body);
    picker->SetColor(colorOnEnable_.at(PaintState::Body));
    WithdrawOffer();
}

void PaintPanelController::ChangeState(int offset) {
    const auto state = static_cast<PaintState>(static_cast<int>(paintState_) + offset);
    // With Body at 1 and Livery at 3, a step of -1 from Body gives 0 and lands on Livery, and +1
    // from Livery gives 4 and lands on Body. A longer step past an end lands on the same part, not
    // further round.
    ChangeState(state <= PaintState::FIRST ? PaintState::Livery : state >= PaintState::LAST ? PaintState::Body : state);
}

void PaintPanelController::ChangeState(PaintState state) {
    // An offer is for the colour previewed on one part: paying after a change of part would paint the wrong one.
    WithdrawOffer();
    paintState_ = state;
    materialTypePanel->SetActive(state == PaintState::Body);
    ruffnessPanel->SetActive(state == PaintState::Rims);
    stateLabel->SetKey("garage." + NameOf(state));
}

void PaintPanelController::Paint(Color color) {
    // The picker may still be touched while the panel fades out.
    if (!isActive_) return;
    if (paintState_ == PaintState::FIRST || paintState_ == PaintState::LAST)
        Log::Error("PaintPanelController: Paint(): unexpected paint state = {}", paintState_);
    Apply(paintState_, color);
    palette_.SetNewPressedButton(-1);
    if (priceForPaint <= 0) return SetColor(paintState_, color);
    // A sticker's colour is part of the sticker, which is not sold here.
    if (paintState_ == PaintState::Livery) return;
    // Going back to the colour that the part already has is no purchase.
    if (IsStored(color)) return WithdrawOffer();
    ChangeListenerForBuyButton();
}

bool PaintPanelController::IsStored(Color color) const {
    const Color* stored = lastSetedColor_.Find(paintState_);
    return stored && *stored == color;
}

void PaintPanelController::ChangeListenerForBuyButton() {
    buyBtn->GetObject().SetActive(true);
    ShowOffer(*buyBtnText, priceForPaint);
}

void PaintPanelController::WithdrawOffer() { buyBtn->GetObject().SetActive(false); }

void PaintPanelController::Apply(PaintState state, Color color) {
    if (state == PaintState::Body) GetCreatedVehicle().PaintThisVehicle(color);
    if (state == PaintState::Rims) GetCreatedVehicle().PaintWheels(color);
}

void PaintPanelController::SetColor(PaintState state, Color color) {
    if (state == PaintState::Body) appearanceManager->Record().currentColor = color;
    if (state == PaintState::Rims) appearanceManager->Record().currentWheelsColor = color;
    lastSetedColor_[state] = color;
    appearanceManager->SaveRecord();
}

void PaintPanelController::Buy() {
    if (paintState_ != PaintState::Body && paintState_ != PaintState::Rims) return WithdrawOffer();
    if (IsStored(picker->GetColor())) return WithdrawOffer();
    // The money goes first. When there is too little, the record stays as it was, and the preview
    // and the offer remain.
    if (!DataBase::moneyData.AddMoneyWithCheck(-priceForPaint, 0)) return labelAboutMoney->SetActive(true);
    Apply(paintState_, picker->GetColor());
    SetColor(paintState_, picker->GetColor());
    WithdrawOffer();
}

void PaintPanelController::SaveColorInMemory() {
    // The palette is given the part's stored colour, so a preview that has not been paid for is
    // not what gets added.
    if (const Color* color = lastSetedColor_.Find(paintState_)) return palette_.Add(*color);
    Log::Info("PaintPanelController: no colour has been stored for {}", paintState_);
}

void PaintPanelController::SeMaterialType(int index) {
    GetCreatedVehicle().SetVehicleMaterialType(index, NameOf(static_cast<PaintType>(index)));
}

void PaintPanelController::SetWheelRuffness(float value) { GetCreatedVehicle().SetWheelRuffness(value); }

void PaintPanelController::ActivateLiveryBuyBtn(bool condition) {
    if (liveryBuyBtn) liveryBuyBtn->GetObject().SetActive(condition);
}

}  // namespace oncoming
