// The stats panel: a car's seven figures, and what a part would change in them.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/core/cars/vehicle_data.h"

namespace oncoming {

/// One figure with its bar.
class ChangeSliderItem : public Component {
public:
    Ref<Image> slider;
    /// A child of the bar, laid over the stretch that would be gained or lost.
    Ref<Image> showChangeImage;
    Ref<Label> valueText;
    Ref<Label> showChangeText;
    Color biggerColor;
    Color lessColor;
    /// The key of a text with the argument "value".
    std::string valueEndingWord;
    /// A higher value raises it for good.
    float maximum = 1;

    void SetValue(float value);
    /// A change of less than 1 shows as none.
    void SetChangeValue(float change);

private:
    float value_ = 0;
};

class ChangerPanelUI : public Component {
public:
    static inline PerRun<Ref<ChangerPanelUI>> instance;

    Ref<ChangeSliderItem> speed, rpm, torque, brake, strength, weight, horsepower;
    Ref<Label> vehicleNameText;
    Ref<Label> ratingText;
    /// Shown while a division of the performance screen is open.
    Ref<Object> myGo;

    /// Its figures, name and rating.
    void Show(const VehicleData& car);
    void SetVehicleDataItem(const VehicleDataItem& item) { ForEachBar(&ChangeSliderItem::SetValue, item); }
    void ChangeChangerValue(const VehicleDataItem& change) { ForEachBar(&ChangeSliderItem::SetChangeValue, change); }
    /// Shows the change from the car's present item of that part to `changed`.
    void SetChangedDataItem(const VehicleDataItem& changed, const VehicleData& car, VehicleDivision division,
                            VehicleParts part);
    void ChangeVehicleNameText(std::string name) { vehicleNameText->SetText(std::move(name)); }
    void ChangeRatingText(int rating) { ratingText->SetKey("garage.rating", {{"rating", rating}}); }

private:
    void Awake() override { instance = this; }
    void ForEachBar(void (ChangeSliderItem::*set)(float), const VehicleDataItem& item);
};

}  // namespace oncoming
