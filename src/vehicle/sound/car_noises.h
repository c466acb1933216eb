// All that a car sounds of but its engine: tyres, wind, nitro, knocks and scrapes.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "vehicle/car/car_controller.h"

namespace oncoming {

class CarNoises : public Component, public CollisionListener {
public:
    // Loops.
    Ref<AudioSource> squeal;
    Ref<AudioSource> wind;
    Ref<AudioSource> nitro;
    Ref<AudioSource> scrape;

    Ref<AudioSource> impacts;
    SharedClip bump;
    SharedClip crash;

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision&) override { scraping_ = 1; }

protected:
    void Awake() override { car_ = GetObject().Require<CarController>(); }
    void Update() override;

private:
    Ref<CarController> car_;
    float scraping_ = 0;
    double lastImpact_ = -1;
};

}  // namespace oncoming
