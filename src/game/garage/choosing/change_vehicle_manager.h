// Shows one car at a time in the garage. The shown car need not be the player's chosen one, nor be owned.
#pragma once

#include "engine/base/async_lock.h"
#include "engine/base/run.h"
#include "engine/widgets/controls/button.h"
#include "game/core/cars/vehicle_data_pool.h"
#include "game/core/cars/vehicle_upgrade_pool.h"
#include "game/garage/car/vehicle_garage_blank.h"

namespace oncoming {

class ChangeVehicleManager : public Component {
public:
    static inline PerRun<Ref<ChangeVehicleManager>> instance;

    Injected<VehicleDataPool> vehicleDataPool{this};
    Injected<VehicleUpgradePool> vehicleUpgradePool{this};
    Ref<Button> changeRightBtn;
    Ref<Button> changeLeftBtn;
    Ref<Object> vehicleParent;

    /// Empty until its build has finished.
    Ref<VehicleGarageBlank> createdVehicle;
    std::vector<VehicleName> availableVehicles;
    /// Set when its load starts.
    VehicleName ActiveChoosedVehicleName{};

    /// A car was asked for by name.
    Event<VehicleName> onVehicleChoosed;
    /// A switch has begun or ended.
    Event<> onSwitch;

    /// While it is not, every request to switch is ignored.
    [[nodiscard]] bool IsIdle() const { return loadVehicle_; }
    void SetActivateVehicle(int index);
    void SetActivateVehicle(VehicleName vehicleName);
    /// The same, after the switch that is running. A later call replaces an earlier one that still waits.
    void ShowWhenIdle(VehicleName vehicleName);
    void ChangeRight() { Step(1); }
    void ChangeLeft() { Step(-1); }
    [[nodiscard]] VehicleName GetActiveVehicleName() const { return ActiveChoosedVehicleName; }
    /// Logs an error when no car is built.
    [[nodiscard]] VehicleGarageBlank* GetActiveVehicle() const;

    // A temporary car takes the shown one's place until `DestroyTempCar`; a second one waits for that.
    Task<Ref<VehicleGarageBlank>> CreateCarWithData(VehicleData vehicleData, bool isEnemyCar);
    Task<Ref<VehicleGarageBlank>> CreateCarWithStartAssembly(VehicleName key);
    void DestroyTempCar();
    void ActivateCurrentVehicle();

private:
    void Awake() override;
    void Start() override;
    void Initialize();
    void Step(int offset);
    void RebuildShownCar();
    void RemoveShownCar();
    Task<> LoadShownCar(VehicleName key);
    Task<Ref<VehicleGarageBlank>> Place(VehicleName key, Ref<Object>* keeper);
    void DescribeShownCar() const;

    Ref<Object> shownObject_;
    Ref<Object> objectOfTempCar_;
    AsyncLock tempCarLock_;
    AsyncLock::Turn tempCarTurn_;
    std::optional<VehicleName> waiting_;
    int lastActiveVehicle_ = -1;
    int activeVehicleIndex_ = 0;
    bool loadVehicle_ = true;
};

}  // namespace oncoming
