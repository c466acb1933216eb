// Eases the chase camera between preset distances and heights.
#pragma once

#include "engine/scene/behaviour.h"

namespace oncoming {

struct CustomSettingsTPS {
    float TPSDistance = 6;
    float TPSHeight = 2;
};

/// It sits beside the `ChaseCamera`.
class CameraManagerTPS : public Component {
public:
    std::vector<CustomSettingsTPS> customSettingsTPS;

    void ChangeCameraSettings(int settingsIndex);
    /// The next preset; after the last, the first.
    void ChangeCameraSettings();

private:
    void Awake() override { ChangeCameraSettings(0); }

    int currentSettingsIndex_ = 0;
};

}  // namespace oncoming
