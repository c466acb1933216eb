/*
 * Works out the glow of each lamp afresh every frame from the car's switches, brake and drive
 * direction, so no lamp state has to be kept or reset.
 */
#include "vehicle/effects/car_lights.h"

#include "engine/base/time.h"

namespace oncoming {
namespace {

// In multiples of daylight.
constexpr float kDim = 0.7f;
constexpr float kBright = 2;
constexpr float kGlaring = 4;
constexpr double kBlinkSeconds = 0.8;

void Light(const MaterialPtr& lamp, float glow) {
    if (lamp) lamp->SetFloat("_Emission", glow);
}

}  // namespace

void CarLights::Update() {
    const CarSwitches& switches = car_->switches;
    // All indicators share the one clock and so flash in step: 0.4 s lit, 0.4 s dark.
    const bool blinkOn = std::fmod(Time::Now(), kBlinkSeconds) < kBlinkSeconds / 2;
    const auto indicator = [&](Indicators side) {
        return blinkOn && (switches.indicators == side || switches.indicators == Indicators::All) ? kGlaring : 0;
    };
    Light(lamps.head, switches.highBeam ? kGlaring : switches.lowBeam ? kBright : 0);
    // Braking outranks the low beam: the lamp rises from 0.7 to 4 and falls back afterwards.
    Light(lamps.tail, car_->Input().brake > 0 ? kGlaring : switches.lowBeam ? kDim : 0);
    Light(lamps.reverse, car_->drivetrain.direction < 0 ? kBright : 0);
    Light(lamps.leftIndicator, indicator(Indicators::Left));
    Light(lamps.rightIndicator, indicator(Indicators::Right));
}

}  // namespace oncoming
