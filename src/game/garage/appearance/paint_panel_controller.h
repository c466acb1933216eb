// The paint panel. A colour is only a preview until it is paid for; paint type and rim gloss are free.
#pragma once

#include "engine/base/run.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/color_picker.h"
#include "engine/widgets/controls/toggle.h"
#include "game/garage/appearance/color_palette.h"
#include "game/garage/appearance/costumize_appearance_manager.h"

namespace oncoming {

BOOST_DEFINE_ENUM_CLASS(PaintState, FIRST, Body, Rims, Livery, LAST)

class PaintPanelController : public Component {
public:
    static inline PerRun<Event<bool>> eventActivate;

    /// In dollars; 0 or less makes painting free.
    int priceForPaint = 500;
    Ref<Button> buyBtn;
    Ref<Label> buyBtnText;
    Ref<ColorPicker> picker;
    Ref<Object> labelAboutMoney;
    /// Hidden while the panel is open.
    Ref<Object> panelWithChars;
    Ref<Object> holderForSavedColors;
    Ref<Label> stateLabel;
    Ref<CanvasGroup> canvasGroup;
    /// Shown for the body only. Its toggles are in the order of `PaintType`.
    Ref<Object> materialTypePanel;
    std::vector<Ref<Toggle>> materialTypes;
    /// Shown for the rims only.
    Ref<Object> ruffnessPanel;
    Ref<Slider> ruffnessSlider;
    Ref<Button> liveryBuyBtn;
    Ref<CostumizeAppearanceManager> appearanceManager;

    [[nodiscard]] PaintState State() const { return paintState_; }
    /// What the body or the rims had when the panel last opened, which `ResetColor` brings back.
    [[nodiscard]] Color ColorOnOpening(PaintState state) const {
        const Color* color = colorOnEnable_.Find(state);
        return color ? *color : Color();
    }
    [[nodiscard]] VehicleGarageBlank& GetCreatedVehicle() const { return appearanceManager->createdVehicle(); }
    /// Closing drops every colour that was not bought.
    void Activate(bool condition);
    /// Steps through body, rims and livery, and round again.
    void ChangeState(int offset);
    void ChangeState(PaintState state);
    /// Back to the colours that the car had when the panel opened, at no charge.
    void ResetColor();
    void SeMaterialType(int index);
    void SetWheelRuffness(float value);
    void ActivateLiveryBuyBtn(bool condition);

private:
    void Start() override;
    void Open();
    void Paint(Color color);
    /// Whether the current part already has this colour.
    [[nodiscard]] bool IsStored(Color color) const;
    /// Offers the previewed colour for its price.
    void ChangeListenerForBuyButton();
    void WithdrawOffer();
    void Apply(PaintState state, Color color);
    void SetColor(PaintState state, Color color);
    void Buy();
    void SaveColorInMemory();

    PaintState paintState_ = PaintState::Body;
    OrderedMap<PaintState, Color> colorOnEnable_;
    OrderedMap<PaintState, Color> lastSetedColor_;
    ColorPalette palette_;
    bool isActive_ = false;
};

}  // namespace oncoming
