/*
 * Merges the player's devices by plain addition and clamps only at the end, so left and right
 * cancel out and a pedal pressed on two devices still counts as one. An autopilot record bypasses
 * all of this.
 */
#include "vehicle/controls/player_controls.h"

#include "engine/input/input.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {
namespace {

/// Full lock at a tilt of 30 degrees.
constexpr float kSteerPerTilt = 2;

float Held(Key key) { return Input::KeyHeld(key) ? 1 : 0; }
float Held(Key key, Key other) { return std::max(Held(key), Held(other)); }

}  // namespace

DriverInput PlayerControls::Read() {
    if (autopilot) return autopilot->Clamped();

    DriverInput input = onScreen;
    input.throttle += Held(Key::Up, Key::W);
    input.brake += Held(Key::Down, Key::S);
    input.steer += Held(Key::Right, Key::D) - Held(Key::Left, Key::A);
    input.handbrake += Held(Key::Space);
    input.boost += Held(Key::Shift);
    const MobileInputType chosen = VehicleSettings::Chosen().input;
    if (chosen == MobileInputType::Gyro) input.steer += Input::Tilt().x * kSteerPerTilt;
    // This replaces whatever throttle was summed above, keys included, and has to follow the brake
    // sum: the car drives itself forwards until some brake is applied.
    if (chosen == MobileInputType::WithoutGas) input.throttle = input.brake > 0 ? 0 : 1;
    return input.Clamped();
}

}  // namespace oncoming
