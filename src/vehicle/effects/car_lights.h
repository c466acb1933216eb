// Makes a car's lamps glow as it brakes, reverses and indicates.
#pragma once

#include "engine/render/material.h"
#include "vehicle/car/car_controller.h"

namespace oncoming {

/// The car's own lit materials, each with its "_EmissionColor" set. Any may be null.
struct LampMaterials {
    MaterialPtr head;
    MaterialPtr tail;
    MaterialPtr reverse;
    MaterialPtr leftIndicator;
    MaterialPtr rightIndicator;
};

class CarLights : public Component {
public:
    LampMaterials lamps;

protected:
    void Awake() override { car_ = GetObject().Require<CarController>(); }
    void Update() override;

private:
    Ref<CarController> car_;
};

}  // namespace oncoming
