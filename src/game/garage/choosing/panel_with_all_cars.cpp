/*
 * Lists the player's cars as buttons, grouped into class panels with a tab for each. Cars come in
 * through `AddVehicle`: from the saved data once it has loaded, when one is restored, or after a
 * purchase. A class gets its panel and tab with its first car. A tap on a car shows it, chooses it
 * if owned and closes the list, while a tap on a tab scrolls to that class.
 */
#include "game/garage/choosing/panel_with_all_cars.h"

#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/core/local_files.h"
#include "game/core/single_instance.h"
#include "game/garage/choosing/chosen_car.h"
#include "game/garage/pictures/screenshot_maker.h"
#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void ChooseCarButton::SetVehicleInfo(const VehicleData& car) {
    vehicleName_ = car.vehicleDataKey;
    textVehicleName->SetText(NameOf(vehicleName_));
    // The tier is the numeric value of the class, so renumbering `TypeOfCar` changes the text on
    // screen.
    textTierNum->SetText(std::to_string(static_cast<int>(car.typeOfCar)));
    textRatingNum->SetText(std::to_string(car.rating));
}

void ChooseCarButton::SetImageCar(Sprite sprite) {
    imageCar->sprite = std::move(sprite);
    if (!imageCar->sprite) Log::Error("ChooseCarButton: SetImageCar(): failed to load sprite");
}

void ChooseCarButton::OnEnable() { chosenMark->SetActive(vehicleName_ == ChosenCar()); }

void ChooseCarButton::OnClick() {
    changeVehicleManager->ShowWhenIdle(vehicleName_);
    ChooseIfOwned(vehicleName_);
    // Closing goes through the back controller, which runs the `Activate(false)` that opening
    // registered.
    MainBackBTNController::CloseLast();
}

void PanelWithAllCars::Awake() {
    // A panel that fails to claim the instance does not listen. A car that arrives both here and
    // from `CreateButtons` is listed once, as `AddVehicle` skips duplicates.
    if (ClaimInstance(*this)) DataBase::playerMainData.carRestored.AddListener(this, &PanelWithAllCars::AddVehicle);
}

void PanelWithAllCars::Start() {
    DataBase::WhenLoaded(this, [this] { CreateButtons(); });
}

void PanelWithAllCars::CreateButtons() {
    for (const VehicleName car : DataBase::playerMainData.availableCars.Value()) AddVehicle(car);
}

void PanelWithAllCars::Activate(bool condition) {
    // While it fades out, a second tap on a car must not close the next screen too.
    canvasGroup->blocksPointer = condition;
    Extensions::SetActiveAlpha(canvasGroup, condition, kFadeSeconds);
    if (condition) MainBackBTNController::AddNewPanel(this, [this] { Activate(false); });
}

void PanelWithAllCars::AddVehicle(VehicleName car) {
    if (dictOfButtons_.contains(car)) return;
    const VehicleData& data = GameManager::instance->vehiclePool->Data.at(car);
    auto& button = CreateTab(data.typeOfCar).panel->Instantiate(carButtonTemplate).Require<ChooseCarButton>();
    button.changeVehicleManager = changeVehicleManager;
    button.SetVehicleInfo(data);
    button.SetPrice(data.priceDollars);
    button.ActivatePricePanel(!DataBase::playerMainData.Owns(car));
    button.SetImageCar(PictureOf(car));
    dictOfButtons_[car] = button;
}

const PanelWithAllCars::ListedClass& PanelWithAllCars::CreateTab(TypeOfCar type) {
    const auto [entry, isNew] = classes_.try_emplace(type);
    ListedClass& listed = entry->second;
    if (!isNew) {
        Log::Debug("PanelWithAllCars: CreateTab: tab for {} already created", type);
        return listed;
    }

    // `std::map` keeps the classes in order of their value, so a late class goes in between: with
    // 1 and 3 present, 2 gets position 1. Panel and tab take the same index, which keeps both rows
    // in the same order.
    const int position = static_cast<int>(std::distance(classes_.begin(), entry));
    listed = {contentHolder->Instantiate(classPanelTemplate),
              tabsHolder->Instantiate(tabTemplate).Require<ChooseCarTab>()};
    listed.panel->SetSiblingIndex(position);
    listed.tab->GetObject().SetSiblingIndex(position);
    listed.tab->button->textLabel->SetKey("class." + NameOf(type));
    listed.tab->button->onClick.AddListener(this, [this, type] { ScrollToTargetPanel(type); });
    listed.tab->ChangeSprite(type == TypeOfCar::SEDAN);
    return listed;
}

// The car's own picture wins; if its file is missing or fails to load, the stock icon is used.
Sprite PanelWithAllCars::PictureOf(VehicleName car) const {
    const std::filesystem::path file = screenshotMaker->PathOfChangedCar(car);
    if (std::filesystem::exists(file)) {
        if (Sprite own = LoadSpriteFromFile::LoadSprite(file)) return own;
    }
    const Sprite& stock = vehicleIcons->GetVehicleIcon(car);
    Log::Debug("PanelWithAllCars: CreateButton(): NOT found screenshot with changed car; sprite.rect.height={}",
               stock.Size().y);
    screenshotMaker->SetSpriteToImageObject(stock);
    return stock;
}

// A car that is not listed needs no update, as `AddVehicle` looks for its picture when it is
// added.
void PanelWithAllCars::UpdateImageForCar(VehicleName car, Sprite sprite) {
    if (const auto* button = dictOfButtons_.Find(car)) return (*button)->SetImageCar(std::move(sprite));
    Log::Debug("PanelWithAllCars: UpdateImageForCar(): entry for {} not found", car);
}

void PanelWithAllCars::ScrollToTargetPanel(TypeOfCar type) {
    for (const auto& [other, listed] : classes_) listed.tab->ChangeSprite(other == type);
    // The target is a share of the hidden width: content 3000 wide in a view of 1000 hides 2000,
    // so a panel that starts 500 from the left edge gives 500 / 2000 = 0.25.
    const Rect content = contentHolder->Require<Widget>().WorldBounds();
    const float hidden = content.Size().x - scrollView->GetObject().Require<Widget>().WorldBounds().Size().x;
    const float before = classes_.at(type).panel->Require<Widget>().WorldBounds().min.x - content.min.x;
    ScrollToPosition(InverseLerp(0, hidden, before));
}

void PanelWithAllCars::ScrollToPosition(float targetValue) {
    ScrollView& view = *scrollView;
    Log::Debug("PanelWithAllCars: ScrollToPosition(): startValue={} targetValue={}", view.Position(), targetValue);
    // A scroll still running is stopped first, or two tweens would set the position at once. The
    // new one starts from where the view is now.
    Tween::CancelAll(view);
    Tween::Value(view, view.Position(), targetValue, smoothTime, [&view](float share) { view.SetPosition(share); });
}

}  // namespace oncoming
