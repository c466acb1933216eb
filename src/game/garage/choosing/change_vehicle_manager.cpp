/*
 * Shows one of the player's cars at a time and can put a temporary car in its place. Choosing a
 * car removes the old one, then loads and builds the new one; `loadVehicle_` is false meanwhile,
 * which turns other choices away or makes them wait. A temporary car hides the shown one and holds
 * a lock until DestroyTempCar, so that call must follow each successful creation before another
 * can begin. Both kinds are put in the scene by Place, which records the object early enough for a
 * failed build to be cleaned up.
 */
#include "game/garage/choosing/change_vehicle_manager.h"

#include "engine/base/failure.h"
#include "game/cloud/saves/functions_manager.h"
#include "game/core/player/data_base.h"
#include "game/garage/car/load_manager.h"
#include "game/garage/performance/changer_panel_ui.h"
#include "game/ui/shell/upper_panel_controller.h"

namespace oncoming {
namespace {

void Describe(const VehicleData& car) {
    if (ChangerPanelUI::instance) ChangerPanelUI::instance->Show(car);
}

void Remove(Ref<Object>& car) {
    if (!car) return;
    car->SetActive(false);
    std::exchange(car, nullptr)->Destroy();
}

}  // namespace

void ChangeVehicleManager::Awake() {
    instance = this;
    FunctionsManager::eventDataRestored.AddListener(this, &ChangeVehicleManager::RebuildShownCar);
    vehicleUpgradePool->Load();
    changeRightBtn->onClick.AddListener(this, &ChangeVehicleManager::ChangeRight);
    changeLeftBtn->onClick.AddListener(this, &ChangeVehicleManager::ChangeLeft);
}

void ChangeVehicleManager::Start() {
    Log::Debug("load vehicle performace");
    for (auto& [car, upgrades] : vehicleUpgradePool->Data) {
        // Upgrades go into the records before the first car is shown, so that it is built with
        // them. An upgraded car that has no record makes `at` throw.
        upgrades.InstallInto(vehicleDataPool->Data.at(car));
        vehicleDataPool->Save(car);
    }
    DataBase::WhenLoaded(this, [this] { Initialize(); });
}

void ChangeVehicleManager::Initialize() {
    for (const auto& [car, data] : vehicleDataPool->Data) {
        if (car == DataBase::playerMainData.choosedVehicle.Value())
            activeVehicleIndex_ = static_cast<int>(availableVehicles.size());
        availableVehicles.push_back(car);
    }
    SetActivateVehicle(activeVehicleIndex_);
}

void ChangeVehicleManager::SetActivateVehicle(int index) {
    // Choosing the car already shown does nothing, which is why a forced rebuild resets the last
    // index first.
    if (!loadVehicle_ || index == lastActiveVehicle_) return;
    ActiveChoosedVehicleName = availableVehicles.at(static_cast<std::size_t>(index));
    lastActiveVehicle_ = index;
    RemoveShownCar();
    DescribeShownCar();
    UpperPanelController::vehiclePowerEvent.Invoke(ActiveChoosedVehicleName);
    LoadShownCar(ActiveChoosedVehicleName);
}

void ChangeVehicleManager::SetActivateVehicle(VehicleName vehicleName) {
    if (!loadVehicle_) return;
    if (const auto found = std::ranges::find(availableVehicles, vehicleName); found != availableVehicles.end()) {
        activeVehicleIndex_ = static_cast<int>(found - availableVehicles.begin());
        SetActivateVehicle(activeVehicleIndex_);
    }
    // Listeners are told even when the car is not in the list and nothing new is shown.
    onVehicleChoosed.Invoke(vehicleName);
}

void ChangeVehicleManager::ShowWhenIdle(VehicleName vehicleName) {
    if (loadVehicle_) return SetActivateVehicle(vehicleName);
    // Only the latest request is kept; an earlier one still waiting is replaced.
    waiting_ = vehicleName;
}

void ChangeVehicleManager::Step(int offset) {
    const int count = static_cast<int>(availableVehicles.size());
    if (!loadVehicle_ || count == 0) return;
    // Adding the count keeps the remainder from going negative: with five cars, a step of -1 from
    // index 0 gives 4.
    activeVehicleIndex_ = (activeVehicleIndex_ + offset + count) % count;
    SetActivateVehicle(activeVehicleIndex_);
}

void ChangeVehicleManager::RebuildShownCar() {
    // No car has index -1, so the same car passes the check for a repeated choice and is built
    // anew.
    lastActiveVehicle_ = -1;
    ShowWhenIdle(ActiveChoosedVehicleName);
}

VehicleGarageBlank* ChangeVehicleManager::GetActiveVehicle() const {
    if (!createdVehicle) Log::Error("Машины {} Не существует", ActiveChoosedVehicleName);
    return createdVehicle.Get();
}

void ChangeVehicleManager::RemoveShownCar() {
    // The handles are read here, before the object that holds them is destroyed below.
    if (const Ref<VehicleGarageBlank> car = std::exchange(createdVehicle, nullptr)) {
        LoadManager::UnloadVehicleArtData(car->handleArtData);
        LoadManager::UnloadVehicleBlank(car->handleBlankData);
    }
    // Done separately because a failed build leaves an object without a `createdVehicle`.
    Remove(shownObject_);
}

Task<> ChangeVehicleManager::LoadShownCar(VehicleName key) {
    loadVehicle_ = false;
    onSwitch.Invoke();
    try {
        const Ref<VehicleGarageBlank> car = co_await Place(key, &shownObject_);
        co_await car->InitDefaultAssembly();
        // Set only after the build, so GetActiveVehicle does not hand out a half-built car.
        createdVehicle = car;
    } catch (...) {
        ReportFailure(std::current_exception(), fmt::format("showing {}", key));
        RemoveShownCar();
        // Lets the player choose the same car again after a failure.
        lastActiveVehicle_ = -1;
    }
    loadVehicle_ = true;
    onSwitch.Invoke();
    // Comes after `loadVehicle_` is true again, since SetActivateVehicle would otherwise ignore
    // the request.
    if (const auto next = std::exchange(waiting_, std::nullopt)) SetActivateVehicle(*next);
}

Task<Ref<VehicleGarageBlank>> ChangeVehicleManager::Place(VehicleName key, Ref<Object>* keeper) {
    const AssetHandle<Template> blank = co_await LoadManager::LoadVehicleBlank(key);
    // The car's catalogue is at hand before it appears, so that it is never seen without its kit.
    const AssetHandle<VehicleArtData> art = co_await LoadManager::LoadVehicleArtData(key);
    Object& object = vehicleParent->Instantiate(*blank);
    *keeper = object;
    auto& car = object.Require<VehicleGarageBlank>();
    car.handleBlankData = blank;
    car.handleArtData = art;
    co_return car;
}

Task<Ref<VehicleGarageBlank>> ChangeVehicleManager::CreateCarWithData(VehicleData vehicleData, bool isEnemyCar) {
    // The turn is stored in a member and so outlives this call; a second request waits here until
    // the first temporary car is destroyed.
    tempCarTurn_ = co_await tempCarLock_.Acquire();
    while (!loadVehicle_) co_await NextFrame();
    Describe(vehicleData);
    // Must be set before Place, because the new car reads it as soon as it is enabled, and must
    // last through the build, which reads it too.
    VehicleGarageBlank::IsEnemyCar = isEnemyCar;
    if (shownObject_) shownObject_->SetActive(false);
    try {
        const Ref<VehicleGarageBlank> car = co_await Place(vehicleData.vehicleDataKey, &objectOfTempCar_);
        co_await car->CreateAssembly(vehicleData);
        VehicleGarageBlank::IsEnemyCar = false;
        co_return car;
    } catch (...) {
        VehicleGarageBlank::IsEnemyCar = false;
        // Brings the shown car back and gives up the turn, so a failed creation does not block the
        // next one. The caller still gets the exception.
        DestroyTempCar();
        throw;
    }
}

Task<Ref<VehicleGarageBlank>> ChangeVehicleManager::CreateCarWithStartAssembly(VehicleName key) {
    Ref<VehicleGarageBlank> car = co_await CreateCarWithData(vehicleDataPool->Data.at(key), false);
    Log::Debug("CreateCarWithStartAssembly(): objectOfTempCar {}", objectOfTempCar_ ? "is NOT null" : "is null");
    co_return car;
}

void ChangeVehicleManager::DestroyTempCar() {
    // Without a turn there is no temporary car, so a repeated call does nothing.
    if (!tempCarTurn_) return;
    Remove(objectOfTempCar_);
    ActivateCurrentVehicle();
    DescribeShownCar();
    // Given up last, when the shown car is back, so that the next temporary car starts from a
    // restored scene.
    tempCarTurn_.reset();
}

void ChangeVehicleManager::ActivateCurrentVehicle() {
    if (shownObject_) shownObject_->SetActive(true);
}

void ChangeVehicleManager::DescribeShownCar() const { Describe(vehicleDataPool->Data.at(ActiveChoosedVehicleName)); }

}  // namespace oncoming
