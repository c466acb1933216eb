// The wheels page. Its changes are free, and go to the shown car and its record at once.
#pragma once

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/slider.h"
#include "game/garage/appearance/costumize_appearance_manager.h"

namespace oncoming {

/// What both panels do with their sliders.
class WheelPanel : public Component {
public:
    Ref<CostumizeAppearanceManager> appearanceManager;

protected:
    [[nodiscard]] VehicleGarageBlank& Car() const { return appearanceManager->createdVehicle(); }
    [[nodiscard]] VehicleWheelsData& Wheels() const { return appearanceManager->Record().wheelData; }

    /// The slider shows that field of the record, which is saved when the slider is let go. Gives its change event.
    Event<float>& Bind(Slider& slider, float VehicleWheelsData::* field);
    void ShowRecord() const;
    /// Sets the sliders, in the order bound, and saves.
    void SetAll(std::span<const float> values) const;

private:
    std::vector<std::pair<Ref<Slider>, float VehicleWheelsData::*>> bound_;
};

class WheelSizeCostumize : public WheelPanel {
public:
    Ref<Slider> diskDiameterSlider, wheelSizeSlider, wheelWidthSlider;
    float defaultDiameterValue = 1, diameterSliderMax = 1, diameterSlideMin = 0;
    float defaultSizeValue = 1.05f, sizeMax = 1.5f, sizeMin = 0.5f;
    float defaultWidthValue = 1, widthMax = 1.5f, widthMin = 0.5f;

    void Activate() { ShowRecord(); }
    void Reset() { SetAll(std::array{defaultDiameterValue, defaultSizeValue, defaultWidthValue}); }

    void UpdateDiskDiameter(float value) { Car().SetDiskDiameter(Wheels().diskDiameterValue = value); }
    void UpdateWheelSize(float value) { Car().SetWheelSize(Wheels().wheelSizeValue = value); }
    void UpdateWheelWidth(float value) { Car().SetWheelWidth(Wheels().wheelWidthValue = value); }

private:
    void Awake() override;
};

class WheelsCustomizer : public WheelPanel {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<WheelSizeCostumize> wheelSizeCostumize;
    Ref<Slider> sliderFrontCamber, sliderRearCamber, sliderFrontSuspensions, sliderRearSuspensions;

    void Activate(bool condition);
    /// Straightens and levels both axles.
    void Reset() { SetAll(std::array<float, 4>{}); }

    void SetFrontCamber(float value) { Car().SetWheelsCamber(Wheels().frontCamber = value, true); }
    void SetRearCamber(float value) { Car().SetWheelsCamber(Wheels().rearCamber = value, false); }
    void SetFrontSuspensions(float height) {
        Car().SetWheelsSuspension(Wheels().heightFrontSuspensions = height, true);
    }
    void SetRearSuspensions(float height) { Car().SetWheelsSuspension(Wheels().heightRearSuspensions = height, false); }

private:
    void Awake() override;
};

}  // namespace oncoming
