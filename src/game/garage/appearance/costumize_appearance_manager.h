// The appearance screen's hold on the shown car: its record, previews of body-kit pieces, and a close-up of each slot.
#pragma once

#include "game/garage/cameras/camera_orbit_controller.h"
#include "game/garage/choosing/change_vehicle_manager.h"

namespace oncoming {

class CostumizeAppearanceManager : public Component {
public:
    Injected<VehicleDataPool> dataPool{this};
    Ref<ChangeVehicleManager> changeVehicleManager;
    /// `None` is the overview. A slot without a camera leaves the view as it is.
    OrderedMap<ModelDetail, Ref<Object>> cameras;
    Ref<CameraOrbitController> orbitCamera;
    /// While set, a drag takes the view from the close-up and fades the tuning menu.
    bool Condition = false;
    ModelDetail lastActiveDetail = ModelDetail::None;

    /// Throws while no car is built.
    [[nodiscard]] VehicleGarageBlank& createdVehicle() const { return *changeVehicleManager->createdVehicle; }
    [[nodiscard]] const VehicleArtData& Art() const { return *createdVehicle().handleArtData; }
    [[nodiscard]] VehicleData& Record() const {
        return dataPool->Data.at(changeVehicleManager->ActiveChoosedVehicleName);
    }
    void SaveRecord() const { dataPool->Save(changeVehicleManager->ActiveChoosedVehicleName); }

    void ActivateCamera(ModelDetail detail);
    void ActivateCostumizeAppearanceManager(bool condition);
    void DiactivateLastDetail();
    /// Changes the shown car, not its record. A negative index empties the slot.
    void CostumizeAppearance(ModelDetail detail, int packIndex) const;
    void TurnOffDetail(ModelDetail detail) const { createdVehicle().ChangeDetailCondition(false, detail); }

private:
    void Awake() override { dataPool->LoadAll(); }
    void Update() override;
    void SetCameraActive(ModelDetail detail, bool active) const;

    /// The close-up to go back to when the drag ends.
    std::optional<ModelDetail> lastDiactivate_;
};

/// Each time that it is enabled, aims its object at a slot of the shown car, whatever that car's size.
class DetailCamera : public Component {
public:
    Ref<CostumizeAppearanceManager> appearanceManager;
    ModelDetail detail{};
    Vec2 angles;  ///< Pitch and yaw.
    float distance = 5;

private:
    void OnEnable() override;
};

}  // namespace oncoming
