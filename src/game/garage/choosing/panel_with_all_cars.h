// The list of the player's own cars, grouped by class.
#pragma once

#include <map>

#include "engine/base/run.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/scroll_view.h"
#include "game/core/cars/sprite_data_base.h"
#include "game/garage/choosing/change_vehicle_manager.h"
#include "game/ui/settings/controller_type_btn.h"

namespace oncoming {

class ScreenshotMaker;

class ChooseCarButton : public Component {
public:
    Ref<Button> button;
    Ref<Label> textVehicleName, textTierNum, textRatingNum;
    Ref<Image> imageCar;
    Ref<Object> priceLabel;
    Ref<Label> priceValue;
    /// Shown on the chosen car.
    Ref<Object> chosenMark;
    Ref<ChangeVehicleManager> changeVehicleManager;

    void SetVehicleInfo(const VehicleData& car);
    void SetImageCar(Sprite sprite);
    void SetPrice(std::int64_t price) { priceValue->SetText(std::to_string(price)); }
    void ActivatePricePanel(bool show) { priceLabel->SetActive(show); }
    /// Shows and chooses the car, and closes the list.
    void OnClick();

private:
    void Awake() override { button->onClick.AddListener(this, &ChooseCarButton::OnClick); }
    void OnEnable() override;

    VehicleName vehicleName_{};
};

class ChooseCarTab : public Component {
public:
    Ref<ControllerTypeBtn> button;

    void ChangeSprite(bool selected) { button->Activate(selected); }
};

class PanelWithAllCars : public Component {
public:
    static inline PerRun<Ref<PanelWithAllCars>> instance;

    Ref<CanvasGroup> canvasGroup;
    Ref<Object> contentHolder;
    Ref<Object> tabsHolder;
    Ref<ScreenshotMaker> screenshotMaker;
    Ref<ChangeVehicleManager> changeVehicleManager;
    Template carButtonTemplate;  ///< Carries a `ChooseCarButton`.
    Template classPanelTemplate;
    Template tabTemplate;  ///< Carries a `ChooseCarTab`.
    Ref<ScrollView> scrollView;
    /// The cars as they leave the factory, for those that have no picture of their own yet.
    Injected<SpriteDataBase> vehicleIcons{this};
    float smoothTime = 0.3f;  ///< s that the scroll to a class takes

    void Activate(bool condition);
    /// Does nothing for a car that is listed.
    void AddVehicle(VehicleName car);
    void UpdateImageForCar(VehicleName car, Sprite sprite);
    void ActivatePriceLabelForVehicle(VehicleName car, bool show) { dictOfButtons_.at(car)->ActivatePricePanel(show); }

private:
    struct ListedClass {
        Ref<Object> panel;
        Ref<ChooseCarTab> tab;
    };

    void Awake() override;
    void Start() override;
    void CreateButtons();
    /// With the class's panel; a class that has them keeps them.
    const ListedClass& CreateTab(TypeOfCar type);
    [[nodiscard]] Sprite PictureOf(VehicleName car) const;
    void ScrollToTargetPanel(TypeOfCar type);
    /// 0..1
    void ScrollToPosition(float targetValue);

    OrderedMap<VehicleName, Ref<ChooseCarButton>> dictOfButtons_;
    std::map<TypeOfCar, ListedClass> classes_;
};

}  // namespace oncoming
