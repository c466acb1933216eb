/*
 * Splits one volume, set by the revs, between two loops that share a pitch. The smoothed load
 * decides the split, so a jump of the throttle crossfades them.
 */
#include "vehicle/sound/engine_sound.h"

#include "engine/base/time.h"

namespace oncoming {
namespace {

constexpr float kLoadRate = 16;  ///< A second.
constexpr float kIdleVolume = 0.5f;
constexpr float kOffLoadVolume = 0.6f;

}  // namespace

void EngineSound::Update() {
    const Drivetrain& drivetrain = car_->drivetrain;
    // A gear change counts as a lifted throttle, whatever the pedal does.
    const float load = drivetrain.IsChangingGear() ? 0 : car_->Input().throttle;
    load_ = Lerp(load_, load, Approach(kLoadRate, Time::DeltaTime()));

    const bool running = car_->switches.engineRunning && !VehicleSettings::onDisplay;
    const float volume = running ? Lerp(kIdleVolume, 1.0f, drivetrain.Rpm() / Drivetrain::kLimitRpm) : 0;
    onLoad->volume = volume * load_;
    offLoad->volume = volume * (1 - load_) * kOffLoadVolume;
    onLoad->pitch = offLoad->pitch = drivetrain.Rpm() / kClipRpm;
}

}  // namespace oncoming
