/*
 * Each frame folds the on-screen pedals, buttons, wheel and stick into the one record that
 * PlayerControls::Read later adds to the keys and clamps, so the sums made here may leave the
 * range of a DriverInput. Show decides which controls are on, and the others add nothing because a
 * control counts only while it is live.
 */
#include "vehicle/controls/on_screen_controls.h"

#include "engine/platform/application.h"
#include "vehicle/camera/chase_camera.h"

namespace oncoming {
namespace {

/// How far the stick must be pushed for a full pedal, and how far it may stray without touching one.
constexpr float kFullPedal = 0.6f;
constexpr float kDeadZone = 0.15f;

float Pressure(const Ref<Control>& control) { return control->IsLive() && control->IsPressed() ? 1 : 0; }

}  // namespace

void OnScreenControls::Update() {
    for (const Ref<Object>& panel : panels) {
        if (panel->ActiveSelf() != VehicleSettings::mobileControls) panel->SetActive(VehicleSettings::mobileControls);
    }
    // shown_ starts out empty, so the first frame calls Show whatever kind is chosen.
    if (const MobileInputType input = VehicleSettings::Chosen().input; shown_ != input) Show(input);
    const Vec2 stick = joystick->Direction();
    // The stick doubles as both pedals: pushed up to 0.375 it gives (0.375 - 0.15) / (0.6 - 0.15)
    // = half throttle, and pulled down as far, half brake.
    PlayerControls::onScreen = {
        .throttle = Pressure(gas) + InverseLerp(kDeadZone, kFullPedal, stick.y),
        .brake = Pressure(brake) + InverseLerp(kDeadZone, kFullPedal, -stick.y),
        .steer = Pressure(right) - Pressure(left) + (wheel->IsLive() ? wheel->Steer() : 0) + stick.x,
        .handbrake = Pressure(handbrake),
        .boost = Pressure(nitro)};
}

void OnScreenControls::Show(MobileInputType type) {
    using enum MobileInputType;
    shown_ = type;
    // Gyro turns on none of the steering controls but keeps the pedals, since the tilt is read in
    // PlayerControls::Read.
    left->GetObject().SetActive(type == TouchScreen || type == WithoutGas);
    right->GetObject().SetActive(type == TouchScreen || type == WithoutGas);
    wheel->GetObject().SetActive(type == SteeringWheel);
    joystick->GetObject().SetActive(type == Joystick);
    gas->GetObject().SetActive(type != Joystick && type != WithoutGas);
    brake->GetObject().SetActive(type != Joystick);
}

void OrbitArea::OnDrag(const PointerEvent& event) {
    input = event.delta * 2.0f / static_cast<float>(Screen::size.x);
    if (ChaseCamera::active) ChaseCamera::active->Orbit(input);
}

}  // namespace oncoming
