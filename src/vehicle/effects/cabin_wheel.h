// Turns the steering wheel in the cabin, about its object's z axis, as the car is steered.
#pragma once

#include "vehicle/car/car_controller.h"

namespace oncoming {

class CabinWheel : public Component {
    static constexpr float kFullLock = 55;  ///< Degrees.

    void Awake() override {
        car_ = GetObject().GetInParent<CarController>();
        centred_ = GetObject().LocalRotation();
    }

    void Update() override {
        GetObject().SetLocalRotation(centred_ * Euler(0, 0, -car_->Steering().Steer() * kFullLock));
    }

    Ref<CarController> car_;
    Quat centred_;
};

}  // namespace oncoming
