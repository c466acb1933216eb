// A car's camera offsets, which it offers to the chase camera while the local player drives it.
#pragma once

#include "game/race/cars/player_manager.h"
#include "vehicle/camera/camera_fit.h"

namespace oncoming {

class VehicleCameraSettings : public CameraFit {
public:
    void SetActiveVehicle() {
        if (car_->IsLocalPlayer()) activeVehicleCameraSettings = this;
    }

private:
    void Awake() override { car_ = GetObject().Require<PlayerManager>(); }
    void Update() override { SetActiveVehicle(); }

    Ref<PlayerManager> car_;
};

}  // namespace oncoming
