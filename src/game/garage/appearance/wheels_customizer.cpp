/*
 * Ties sliders to fields of the wheel record: a change goes through the listener to the record and
 * the car, and letting go saves. The two panels share this through WheelPanel, and bind their
 * sliders in Awake, which has to come before the record can be shown or reset.
 */
#include "game/garage/appearance/wheels_customizer.h"

#include "game/core/extensions.h"

namespace oncoming {
namespace {

constexpr float kFadeSeconds = 0.1f;

Slider& Ranged(Slider& slider, float minValue, float maxValue) {
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    return slider;
}

}  // namespace

Event<float>& WheelPanel::Bind(Slider& slider, float VehicleWheelsData::* field) {
    bound_.emplace_back(slider, field);
    slider.onReleased.AddListener(&*appearanceManager, &CostumizeAppearanceManager::SaveRecord);
    return slider.onValueChanged;
}

void WheelPanel::ShowRecord() const {
    // No notice is given, so showing the record does not write it back or alter the car.
    for (const auto& [slider, field] : bound_) slider->SetValueWithoutNotify(Wheels().*field);
}

void WheelPanel::SetAll(std::span<const float> values) const {
    // The values go by position, so the arrays in both Reset methods must follow the order of the
    // Bind calls in Awake and be at least as long. The listeners do the writing; the save comes
    // once, after the last slider.
    for (std::size_t i = 0; i < bound_.size(); ++i) bound_[i].first->SetValue(values[i]);
    appearanceManager->SaveRecord();
}

void WheelSizeCostumize::Awake() {
    using Self = WheelSizeCostumize;
    Bind(Ranged(*diskDiameterSlider, diameterSlideMin, diameterSliderMax), &VehicleWheelsData::diskDiameterValue)
        .AddListener(this, &Self::UpdateDiskDiameter);
    Bind(Ranged(*wheelSizeSlider, sizeMin, sizeMax), &VehicleWheelsData::wheelSizeValue)
        .AddListener(this, &Self::UpdateWheelSize);
    Bind(Ranged(*wheelWidthSlider, widthMin, widthMax), &VehicleWheelsData::wheelWidthValue)
        .AddListener(this, &Self::UpdateWheelWidth);
}

void WheelsCustomizer::Awake() {
    using Self = WheelsCustomizer;
    Bind(*sliderFrontCamber, &VehicleWheelsData::frontCamber).AddListener(this, &Self::SetFrontCamber);
    Bind(*sliderRearCamber, &VehicleWheelsData::rearCamber).AddListener(this, &Self::SetRearCamber);
    Bind(*sliderFrontSuspensions, &VehicleWheelsData::heightFrontSuspensions)
        .AddListener(this, &Self::SetFrontSuspensions);
    Bind(*sliderRearSuspensions, &VehicleWheelsData::heightRearSuspensions)
        .AddListener(this, &Self::SetRearSuspensions);
}

void WheelsCustomizer::Activate(bool condition) {
    if (condition) {
        ShowRecord();
        wheelSizeCostumize->Activate();
    }
    Extensions::SetActiveAlpha(canvasGroup, condition, kFadeSeconds);
}

}  // namespace oncoming
