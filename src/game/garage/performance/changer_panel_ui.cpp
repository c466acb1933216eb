/*
 * Draws a car's figures as bars and overlays what a part would change. `ForEachBar` sends an
 * item's seven figures through one setter, either for the values or for the changes. A change is
 * drawn relative to the value and maximum that the bar already holds, so values must be set first,
 * as `Show` does.
 */
#include "game/garage/performance/changer_panel_ui.h"

#include "game/garage/choosing/chosen_car.h"

namespace oncoming {

// The maximum is raised before the division, so the fill cannot pass 1. From a maximum of 1, a
// value of 400 fills the bar and a later 300 fills 0.75 of it.
void ChangeSliderItem::SetValue(float value) {
    value_ = value;
    maximum = std::max(maximum, value);
    // General notation with at most seven significant digits: the stock Smart has 446.25 hp.
    valueText->SetKey(valueEndingWord, {{"value", fmt::format("{:.7g}", value)}});
    slider->fillAmount = value / maximum;
}

// The strip runs between the present and the future fill. With value 300 and maximum 400, +50
// spans 0.75 to 0.875 and -50 spans 0.625 to 0.75; min and max keep the left edge first for a
// loss. A change of 0.9 truncates to 0, which leaves no text and a strip of zero width.
void ChangeSliderItem::SetChangeValue(float change) {
    const int whole = Truncate(change);
    showChangeText->SetText(whole == 0 ? "" : fmt::format("{:+}", whole));
    showChangeText->color = showChangeImage->color = change > 0 ? biggerColor : lessColor;
    const float now = Clamp01(value_ / maximum);
    const float then = whole == 0 ? now : Clamp01((value_ + change) / maximum);
    Widget::Of(showChangeImage->GetObject()).layout.anchors = Rect{{std::min(now, then), 0}, {std::max(now, then), 1}};
}

void ChangerPanelUI::Show(const VehicleData& car) {
    SetVehicleDataItem(car.GetVehiclePerformance());
    ChangeChangerValue({});
    ChangeVehicleNameText(NameInCapitals(car.vehicleDataKey));
    ChangeRatingText(car.rating);
}

void ChangerPanelUI::SetChangedDataItem(const VehicleDataItem& changed, const VehicleData& car,
                                        VehicleDivision division, VehicleParts part) {
    ChangeChangerValue(changed - car.vehicleData.at(division).dataItem.at(part));
}

void ChangerPanelUI::ForEachBar(void (ChangeSliderItem::*set)(float), const VehicleDataItem& item) {
    const std::pair<Ref<ChangeSliderItem>, float> bars[] = {
        {speed, item.speed},       {rpm, item.rpm},       {torque, item.torque},        {brake, item.brake},
        {strength, item.strength}, {weight, item.weight}, {horsepower, item.horsepower}};
    for (const auto& [bar, value] : bars) std::invoke(set, *bar, value);
}

}  // namespace oncoming
