#include "game/garage/appearance/wheels_customizer.h"

#include "game/core/extensions.h"

namespace oncoming {
namespace {

using Car = VehicleGarageBlank;
using Wheels = VehicleWheelsData;

constexpr float kFadeSeconds = 0.1f;

Slider& Ranged(Slider& slider, float minValue, float maxValue) {
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    return slider;
}

}  // namespace

void WheelPanel::Bind(Slider& slider, float Wheels::* field, Apply apply) {
    bound_.emplace_back(slider, field);
    slider.onValueChanged.AddListener(this, [=, this](float value) {
        appearanceManager->Record().wheelData.*field = value;
        apply(appearanceManager->createdVehicle(), value);
    });
    slider.onReleased.AddListener(&*appearanceManager, &CostumizeAppearanceManager::SaveRecord);
}

void WheelPanel::ShowRecord() const {
    for (const auto& [slider, field] : bound_)
        slider->SetValueWithoutNotify(appearanceManager->Record().wheelData.*field);
}

void WheelPanel::SetAll(std::span<const float> values) const {
    for (std::size_t i = 0; i < bound_.size(); ++i) bound_[i].first->SetValue(values[i]);
    appearanceManager->SaveRecord();
}

void WheelSizeCostumize::Awake() {
    Bind(Ranged(*diskDiameterSlider, diameterSlideMin, diameterSliderMax), &Wheels::diskDiameterValue,
         &Car::SetDiskDiameter);
    Bind(Ranged(*wheelSizeSlider, sizeMin, sizeMax), &Wheels::wheelSizeValue, &Car::SetWheelSize);
    Bind(Ranged(*wheelWidthSlider, widthMin, widthMax), &Wheels::wheelWidthValue, &Car::SetWheelWidth);
}

void WheelsCustomizer::Awake() {
    Bind(*sliderFrontCamber, &Wheels::frontCamber, [](Car& car, float value) { car.SetWheelsCamber(value, true); });
    Bind(*sliderRearCamber, &Wheels::rearCamber, [](Car& car, float value) { car.SetWheelsCamber(value, false); });
    Bind(*sliderFrontSuspensions, &Wheels::heightFrontSuspensions,
         [](Car& car, float height) { car.SetWheelsSuspension(height, true); });
    Bind(*sliderRearSuspensions, &Wheels::heightRearSuspensions,
         [](Car& car, float height) { car.SetWheelsSuspension(height, false); });
}

void WheelsCustomizer::Activate(bool condition) {
    if (condition) {
        ShowRecord();
        wheelSizeCostumize->Activate();
    }
    Extensions::SetActiveAlpha(canvasGroup, condition, kFadeSeconds);
}

}  // namespace oncoming
