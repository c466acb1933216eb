// Keeps the driver's hands on the steering wheel. In the garage there is no driver.
#pragma once

#include "engine/scene/object.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {

class CharacterHandsIK : public Component {
public:
    Ref<Object> rightHandSteeringSpot;
    Ref<Object> leftHandSteeringSpot;
    Ref<Object> rightHand;
    Ref<Object> leftHand;

private:
    static void Hold(const Ref<Object>& hand, const Ref<Object>& spot) {
        if (spot) hand->SetPose(spot->Position(), spot->Rotation());
    }

    void OnEnable() override {
        if (VehicleSettings::onDisplay) GetObject().SetActive(false);
    }

    void LateUpdate() override {
        Hold(rightHand, rightHandSteeringSpot);
        Hold(leftHand, leftHandSteeringSpot);
    }
};

}  // namespace oncoming
