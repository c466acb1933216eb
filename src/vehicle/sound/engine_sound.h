// An engine's voice: two loops, under load and off it, pitched by the revs and blended by the throttle.
#pragma once

#include "engine/audio/audio_source.h"
#include "vehicle/car/car_controller.h"

namespace oncoming {

/// It sits on a child of the car.
class EngineSound : public Component {
public:
    /// The revs at which the loops sound as they are.
    static constexpr float kClipRpm = 3600;

    Ref<AudioSource> onLoad;
    Ref<AudioSource> offLoad;

protected:
    void Awake() override { car_ = GetObject().GetInParent<CarController>(); }
    void Update() override;

private:
    Ref<CarController> car_;
    float load_ = 0;
};

}  // namespace oncoming
