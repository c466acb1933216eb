// Shows the driving controls of the chosen kind, and passes on what the player does with them.
#pragma once

#include <optional>

#include "engine/base/run.h"
#include "engine/widgets/controls/joystick.h"
#include "vehicle/controls/player_controls.h"
#include "vehicle/controls/steering_wheel.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {

class OnScreenControls : public Component {
public:
    /// Everything that is shown only where there are on-screen controls.
    std::vector<Ref<Object>> panels;
    Ref<Control> left;
    Ref<Control> right;
    Ref<SteeringWheel> wheel;
    Ref<Joystick> joystick;
    Ref<Control> gas;
    Ref<Control> brake;
    Ref<Control> handbrake;
    Ref<Control> nitro;

private:
    void Update() override;
    void OnDisable() override { PlayerControls::onScreen = {}; }
    void Show(MobileInputType type);

    std::optional<MobileInputType> shown_;
};

/// The bare screen, where a drag turns the chase camera.
class OrbitArea : public Component, public DragHandler {
public:
    /// The latest drag, in shares of half the screen's width.
    static inline PerRun<Vec2> input;

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { input = {}; }
};

}  // namespace oncoming
