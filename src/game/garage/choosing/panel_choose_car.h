// The car picker: browses the whole catalogue by class, chooses an owned car and sells the others.
#pragma once

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/core/cars/vehicle_prices.h"
#include "game/garage/choosing/change_vehicle_manager.h"

namespace oncoming {

class ButtonTypeOfCar : public Component {
public:
    Ref<Object> imageBackground;  ///< Marks the listed class.
    Ref<Image> imageIcon;
    Ref<Label> caption;
    Ref<Button> button;
};

class ButtonBuyCar : public Component {
public:
    Ref<Label> priceValue;
    Ref<Button> button;
    Ref<Image> icon;
    Sprite dollarSp;
    Sprite goldSp;

    void SetPriceValue(std::int64_t price) { priceValue->SetText(std::to_string(price)); }
    /// A car without a currency is shown as not for sale.
    void SetMoneyType(VehiclePrices::PriceType type);
};

class PanelChooseCar : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Object> panelForButtonsTypeOfCar;
    Ref<Object> panelDotsOfCar;
    Ref<ButtonBuyCar> buttonBuy;
    Ref<Object> labelAboutMoney;
    /// For a car priced in gold, which no exchange can buy.
    Ref<Object> labelAboutGold;
    Ref<Object> panelForFirstLaunch;
    Ref<Object> panelPleaseChooseCar;
    Ref<Label> textName, textHorsePower, textRpm, textTorque, textMaxSpeed;
    /// Hidden while the picker is open.
    Ref<Object> mainButtons;
    Template typeButtonTemplate;  ///< Carries a `ButtonTypeOfCar`.
    Template dotTemplate;         ///< Carries an `Image`.
    Ref<ChangeVehicleManager> changeVehicleManager;
    OrderedMap<TypeOfCar, Sprite> typeSprites;
    Injected<VehiclePrices> vehiclePrices{this};

    /// Opening and closing both select the chosen car.
    void Activate(bool condition);
    void OpenAt(VehicleName car);
    void ChangeTypeOfCars(TypeOfCar typeOfCar, int carIndex);
    /// One step past either end wraps round.
    void ChangeVehicle(int indexOffset);
    /// For development.
    void AddMoney();
    /// With no car owned, opens for good: the menu hides, and leaving is refused until a car is bought.
    void CheckForFirstLauch();

private:
    void Start() override;
    void CreateDotsForCars();
    void CreateTypeButtons();
    void Select(VehicleName car);
    void ShowCharacteristics(VehicleName car);
    void CheckForBuying(VehicleName car);
    void BuySelectedCar();
    void BackBtnLogic();
    [[nodiscard]] bool OnExit();
    [[nodiscard]] const std::vector<VehicleName>& Listed() const { return dictOfCars_.at(selectedTypeOfCars_); }

    OrderedMap<TypeOfCar, std::vector<VehicleName>> dictOfCars_;
    OrderedMap<TypeOfCar, Ref<ButtonTypeOfCar>> dictOfButtonsType_;
    std::vector<Ref<Image>> imagesDots_;
    TypeOfCar selectedTypeOfCars_ = TypeOfCar::SEDAN;
    int selectedCarIndex_ = 0;
};

}  // namespace oncoming
