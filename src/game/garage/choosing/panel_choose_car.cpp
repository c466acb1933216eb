/*
 * Runs the car picker: sorts the catalogue into one list per class plus a list of everything, and
 * moves a selection through the list in use. Opening, closing and picking a class all end in
 * `ChangeVehicle`, which sets the dots, asks for the model, fills in the figures and prepares the
 * buy button. Landing on an owned car also chooses and saves it, so browsing alone can change the
 * choice. `Start` must have filled the lists before a selection is made.
 */
#include "game/garage/choosing/panel_choose_car.h"

#include "engine/scene/scene.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/core/player/data_base.h"
#include "game/garage/choosing/chosen_car.h"
#include "game/garage/choosing/panel_with_all_cars.h"
#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {
namespace {

using PriceType = VehiclePrices::PriceType;

constexpr float kFadeSeconds = 0.3f;
constexpr Color kDot = kWhite.WithAlpha(0.4f);
constexpr Color kSelectedDot = kWhite.WithAlpha(0.9f);

const auto& Catalogue() { return GameManager::instance->vehiclePool->Data; }

bool OwnsNoCar() { return DataBase::playerMainData.availableCars.Value().empty(); }

}  // namespace

void ButtonBuyCar::SetMoneyType(PriceType type) {
    button->interactable = type != PriceType::None;
    icon->GetObject().SetActive(button->interactable);
    icon->sprite = type == PriceType::Gold ? goldSp : dollarSp;
    if (!button->interactable) priceValue->SetKey("garage.not_for_sale");
}

void PanelChooseCar::Start() {
    if (!changeVehicleManager) changeVehicleManager = Scene::Find<ChangeVehicleManager>();
    if (!changeVehicleManager) Log::Error("PanelChooseCar: Start(): can't find ChangeVehicleManager");
    CreateDotsForCars();
    // A class enters the map with its first car, so a list that exists is never empty.
    // `CreateTypeButtons` relies on this to hide the buttons of absent classes.
    for (const auto& [car, data] : Catalogue()) {
        dictOfCars_[data.typeOfCar].push_back(car);
        dictOfCars_[TypeOfCar::All].push_back(car);
        Log::Debug("PanelChooseCar: Start(): {} added to {} and {}", car, data.typeOfCar, TypeOfCar::All);
    }
    CreateTypeButtons();
    buttonBuy->button->onClick.AddListener(this, &PanelChooseCar::BuySelectedCar);
    // Comes last because the check can open the picker, which uses the lists, dots and buttons
    // made above.
    DataBase::WhenLoaded(this, [this] { CheckForFirstLauch(); });
}

// `All` is the longest list, so one dot per catalogue car is enough. With 12 cars and 4 in a
// class, `ChangeVehicle` leaves dots 0 to 3 visible.
void PanelChooseCar::CreateDotsForCars() {
    while (imagesDots_.size() < Catalogue().size())
        imagesDots_.emplace_back(panelDotsOfCar->Instantiate(dotTemplate).Require<Image>());
}

void PanelChooseCar::CreateTypeButtons() {
    using enum TypeOfCar;
    for (const TypeOfCar type : {All, SEDAN, CROSSOVER, SPORTCAR}) {
        auto& button = panelForButtonsTypeOfCar->Instantiate(typeButtonTemplate).Require<ButtonTypeOfCar>();
        button.imageIcon->sprite = typeSprites.at(type);
        button.caption->SetKey("class." + NameOf(type));
        button.button->onClick.AddListener(this, [this, type] { ChangeTypeOfCars(type, 0); });
        button.GetObject().SetActive(dictOfCars_.contains(type));
        if (!dictOfCars_.contains(type)) Log::Debug("dictOfCars[typeOfCar].Count == 0");
        dictOfButtonsType_[type] = button;
    }
}

void PanelChooseCar::CheckForFirstLauch() {
    if (!OwnsNoCar()) return;
    Activate(true);
    panelForFirstLaunch->SetActive(true);
}

void PanelChooseCar::Activate(bool condition) {
    if (condition) return OpenAt(ChosenCar());
    Extensions::SetActiveAlpha(canvasGroup, false, kFadeSeconds);
    Select(ChosenCar());
}

void PanelChooseCar::OpenAt(VehicleName car) {
    mainButtons->SetActive(false);
    Extensions::SetActiveAlpha(canvasGroup, true, kFadeSeconds);
    Select(car);
    MainBackBTNController::AddNewPanel(this, [this] { BackBtnLogic(); });
}

// The index is looked up in `All`, as a car may have another position in its class list. A car
// outside the catalogue gives -1, which `ChangeVehicle` turns into the last car.
void PanelChooseCar::Select(VehicleName car) {
    const std::vector<VehicleName>& all = dictOfCars_.at(TypeOfCar::All);
    const auto found = std::ranges::find(all, car);
    ChangeTypeOfCars(TypeOfCar::All, found == all.end() ? -1 : static_cast<int>(found - all.begin()));
}

void PanelChooseCar::ChangeTypeOfCars(TypeOfCar typeOfCar, int carIndex) {
    selectedTypeOfCars_ = typeOfCar;
    for (const auto& [type, button] : dictOfButtonsType_) button->imageBackground->SetActive(type == typeOfCar);
    // The difference makes the index land on `carIndex` itself: from 4 to 0 the offset is -4. The
    // class has to be set before, because `ChangeVehicle` reads `Listed()`.
    ChangeVehicle(carIndex - selectedCarIndex_);
    Log::Debug("PanelChooseCar: ChangeTypeOfCars: dictOfCars[selectedTypeOfCars].Count={}", Listed().size());
}

void PanelChooseCar::ChangeVehicle(int indexOffset) {
    const int count = static_cast<int>(Listed().size());
    selectedCarIndex_ += indexOffset;
    // An index past one end goes to the other end, however far it overshoots. With 5 cars, 4 + 1 =
    // 5 gives 0 and 0 - 1 = -1 gives 4, but 4 + 3 = 7 also gives 0, not 2.
    selectedCarIndex_ = selectedCarIndex_ >= count ? 0 : selectedCarIndex_ < 0 ? count - 1 : selectedCarIndex_;
    for (int index = 0; index < std::ssize(imagesDots_); ++index) {
        imagesDots_[index]->color = index == selectedCarIndex_ ? kSelectedDot : kDot;
        imagesDots_[index]->GetObject().SetActive(index < count);
    }
    const VehicleName car = Listed()[selectedCarIndex_];
    changeVehicleManager->ShowWhenIdle(car);
    ShowCharacteristics(car);
    CheckForBuying(car);
}

void PanelChooseCar::ShowCharacteristics(VehicleName car) {
    const VehicleDataItem performance = Catalogue().at(car).GetVehiclePerformance();
    textName->SetText(NameInCapitals(car));
    textHorsePower->SetText(std::to_string(RoundToInt(performance.horsepower)));
    textRpm->SetText(std::to_string(RoundToInt(performance.rpm)));
    textTorque->SetText(std::to_string(RoundToInt(performance.torque)));
    textMaxSpeed->SetText(std::to_string(RoundToInt(performance.speed)));
}

void PanelChooseCar::CheckForBuying(VehicleName car) {
    labelAboutMoney->SetActive(false);
    if (labelAboutGold) labelAboutGold->SetActive(false);
    // `ChooseIfOwned` chooses as well as asks: an owned car is chosen and saved here, and the buy
    // button shows for the rest.
    buttonBuy->GetObject().SetActive(!ChooseIfOwned(car));
    const auto [type, amount] = vehiclePrices->GetVehiclePriceData(car);
    // The price goes in first: for a car without a currency `SetMoneyType` then replaces it with
    // the not-for-sale text.
    buttonBuy->SetPriceValue(amount);
    buttonBuy->SetMoneyType(type);
}

void PanelChooseCar::BuySelectedCar() {
    const VehicleName car = Listed()[selectedCarIndex_];
    const auto [type, amount] = vehiclePrices->GetVehiclePriceData(car);
    if (type == PriceType::None) return;
    const bool inGold = type == PriceType::Gold;
    // Dollars come first and gold second, both as changes: a car for 50 gold passes (0, -50). A
    // refusal ends the purchase with a warning, the general one if there is no gold label.
    if (!DataBase::moneyData.AddMoneyWithCheck(inGold ? 0 : -amount, inGold ? -amount : 0))
        return (inGold && labelAboutGold ? labelAboutGold : labelAboutMoney)->SetActive(true);
    // Ownership is recorded before the list is told, because `AddVehicle` shows a price on a car
    // that `Owns` denies.
    DataBase::playerMainData.AddBoughtCar(car, Catalogue().at(car));
    PanelWithAllCars::instance->AddVehicle(car);
    buttonBuy->GetObject().SetActive(false);
}

void PanelChooseCar::AddMoney() { DataBase::moneyData.AddMoneyWithCheck(100'000, 1000); }

// A refused exit registers the panel again, so that the next press of back also arrives here.
void PanelChooseCar::BackBtnLogic() {
    if (!OnExit()) MainBackBTNController::AddNewPanel(this, [this] { BackBtnLogic(); });
}

bool PanelChooseCar::OnExit() {
    if (OwnsNoCar()) {
        panelPleaseChooseCar->SetActive(true);
        return false;
    }
    Activate(false);
    mainButtons->SetActive(true);
    return true;
}

}  // namespace oncoming
