// Switches the cars' on-screen controls on.
#pragma once

#include "engine/scene/component.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {

class MobileControllAutoChanger : public Component {
public:
    bool autoChange = true;

private:
    void Awake() override {
        if (autoChange) VehicleSettings::mobileControls = true;
    }
};

}  // namespace oncoming
