// Turns a wind turbine's rotor about its own z axis.
#pragma once

#include "engine/base/random.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

class WindGeneratorRotator : public Component {
public:
    float speed = 0;  ///< Degrees a second.

protected:
    void Start() override {
        GetObject().Rotate({0, 0, Random().Range(0.0f, 360.0f)});
        speed = -50;
    }

    void Update() override { GetObject().Rotate({0, 0, speed * Time::DeltaTime()}); }
};

}  // namespace oncoming
