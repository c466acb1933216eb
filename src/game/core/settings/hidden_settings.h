// Settings that no screen shows.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/behaviour.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {

class HiddenSettings : public Component {
public:
    static constexpr int minLengthOfNickname = 1;
    static constexpr int maxLengthOfNickname = 10;

    static inline PerRun<Ref<HiddenSettings>> instance;

private:
    void Awake() override;
    /// The next race begins in the view in which the last one ended.
    void SetCameraMode(CameraMode newCameraMode);
};

}  // namespace oncoming
