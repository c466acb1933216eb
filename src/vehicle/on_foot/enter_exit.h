// People who get into and out of cars, and the manager that hands the camera and the controls back and forth.
#pragma once

#include "engine/base/run.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls/joystick.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/on_foot/walker.h"

namespace oncoming {

class Kirv_EnterExitPlayer;

/// A car that can be entered. Nobody can drive it until then.
class Kirv_EnterExitVehicle : public Component {
public:
    Ref<Kirv_EnterExitPlayer> driver;
    /// Optional: the figure at the wheel, shown while there is a driver.
    Ref<Object> driverFigure;
    /// Where the driver stands after getting out, in the car's space.
    Vec3 door{-1.8f, 0.1f, 0};

    [[nodiscard]] CarController& Car() const { return GetObject().Require<CarController>(); }

private:
    void Awake() override { Car().canControl = false; }
    void LateUpdate() override;
};

/// Its object also carries a `Walker` with its body and collider.
class Kirv_EnterExitPlayer : public Component {
public:
    static constexpr float enterExitSpeedLimit = 20;  ///< km/h

    /// Raised by `GetIn` and `GetOut`, so only for a person whom this device controls.
    static inline PerRun<Event<Kirv_EnterExitPlayer&, Kirv_EnterExitVehicle&>> enteredVehicle, exitedVehicle;

    bool canControl = true;
    /// Hidden while seated.
    Ref<Object> figure;

    [[nodiscard]] Kirv_EnterExitVehicle* InVehicle() const { return inVehicle_.Get(); }
    void GetIn(Kirv_EnterExitVehicle& vehicle);
    /// Does nothing above the speed limit.
    void GetOut();
    /// Takes a seat, or with null leaves it, and tells nobody.
    void SitIn(Kirv_EnterExitVehicle* vehicle);
    /// A free car within reach, the nearest; null without one.
    [[nodiscard]] Kirv_EnterExitVehicle* VehicleInReach() const;

private:
    void Update() override;

    Ref<Kirv_EnterExitVehicle> inVehicle_;
};

/// The touch controls for walking.
class CharacterMobileMovementUI : public Component {
public:
    Ref<Joystick> stick;

    void SetActiveCharacterUI(bool active);
};

class Kirv_EnterExitManager : public Component {
public:
    Ref<Kirv_EnterExitPlayer> activePlayer;
    // Each of these is optional.
    Ref<FootCamera> footCamera;
    Ref<CharacterMobileMovementUI> walkingControls;
    Ref<Object> drivingControls;
    /// Shown while they would do something.
    Ref<Object> getInButton, getOutButton;

    /// The scene's, which is made if there is none.
    [[nodiscard]] static Kirv_EnterExitManager& Instance();

    void GetInOrOut();

private:
    void Awake() override;
    void Update() override;
    void HandOver(Kirv_EnterExitVehicle* vehicle) const;
    [[nodiscard]] Vec2 WalkingInput() const;
};

}  // namespace oncoming
