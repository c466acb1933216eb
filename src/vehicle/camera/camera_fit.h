// How the chase camera adjusts to the size of one car.
#pragma once

#include "engine/base/math.h"
#include "engine/base/run.h"
#include "engine/scene/component.h"

namespace oncoming {

/// Metres, added to the chase camera's own.
struct CameraSettingsItem {
    float distance = 0;
    float height = 0;
};

class CameraFit : public Component {
public:
    /// That of the car which the local player drives.
    static inline PerRun<Ref<CameraFit>> activeVehicleCameraSettings;

    CameraSettingsItem cameraSettings_TPS1;
    CameraSettingsItem cameraSettings_TPS2;
    /// Degrees by which the driver can look to the left and to the right.
    Vec2 clampHorizontal{-60, 60};
};

}  // namespace oncoming
