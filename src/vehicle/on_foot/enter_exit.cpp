/*
 * Seats people in cars and lets them out, and each frame fits the buttons, controls and cameras to
 * the result. SitIn changes both sides of the link, the person's inVehicle_ and the car's driver;
 * GetIn and GetOut wrap it with checks, control of the car and the events. The manager looks at
 * the seat every frame instead of waiting for those events, so a bare SitIn switches the screen
 * over too.
 */
#include "vehicle/on_foot/enter_exit.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "vehicle/camera/chase_camera.h"

namespace oncoming {
namespace {

constexpr float kReach = 4;  ///< m to a car's middle

// Both keys together cancel out to 0.
float KeyAxis(Key less, Key more) { return static_cast<float>(Input::KeyHeld(more) - Input::KeyHeld(less)); }

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void Kirv_EnterExitVehicle::LateUpdate() { Show(driverFigure, bool(driver)); }

void Kirv_EnterExitPlayer::GetIn(Kirv_EnterExitVehicle& vehicle) {
    Log::Debug("Попытка войти в машину )");
    if (inVehicle_ || vehicle.driver) return;
    SitIn(&vehicle);
    vehicle.Car().canControl = true;
    enteredVehicle.Invoke(*this, vehicle);
}

void Kirv_EnterExitPlayer::GetOut() {
    // Fetched before SitIn clears inVehicle_, because the car is still needed for canControl and
    // the event.
    Kirv_EnterExitVehicle* vehicle = InVehicle();
    if (!vehicle || vehicle->Car().Speed() > enterExitSpeedLimit) return;
    SitIn(nullptr);
    vehicle->Car().canControl = false;
    exitedVehicle.Invoke(*this, *vehicle);
}

void Kirv_EnterExitPlayer::SitIn(Kirv_EnterExitVehicle* vehicle) {
    // Without this, sitting down again in the same car would first put the person out at its door.
    if (inVehicle_ == vehicle) return;
    if (const Ref<Kirv_EnterExitVehicle> left = std::exchange(inVehicle_, vehicle)) {
        // Someone else may have taken the seat since, and then stays its driver.
        if (left->driver == this) left->driver = nullptr;
        // Only the car's yaw is taken over, so that the person stands upright beside a tilted car.
        GetObject().SetPose(left->GetObject().TransformPoint(left->door),
                            Euler(0, left->GetObject().EulerAngles().y, 0));
    }
    if (vehicle) vehicle->driver = this;
    figure->SetActive(!vehicle);
    // Getting in does not move this object, so an enabled collider would go on blocking the spot
    // where the person stood, unseen.
    GetObject().Require<Collider>().SetEnabled(!vehicle);
}

Kirv_EnterExitVehicle* Kirv_EnterExitPlayer::VehicleInReach() const {
    Kirv_EnterExitVehicle* nearest = nullptr;
    // Starting from the reach lets one comparison serve for both limits: with cars at 5, 3 and 2
    // m, the first is passed over, the second taken and the third replaces it.
    float nearestDistance = kReach;
    for (Kirv_EnterExitVehicle* vehicle : Scene::FindAll<Kirv_EnterExitVehicle>()) {
        const float distance = glm::distance(vehicle->GetObject().Position(), GetObject().Position());
        if (vehicle->driver || distance >= nearestDistance) continue;
        nearest = vehicle;
        nearestDistance = distance;
    }
    return nearest;
}

void Kirv_EnterExitPlayer::Update() {
    const bool walks = canControl && !inVehicle_;
    GetObject().Require<Walker>().SetEnabled(walks);
    GetObject().Require<RigidBody>().isKinematic = !walks;
}

void CharacterMobileMovementUI::SetActiveCharacterUI(bool active) {
    auto& group = GetObject().Require<CanvasGroup>();
    group.alpha = active ? 1 : 0;
    // Alpha alone would leave an invisible group that still catches touches.
    group.interactable = group.blocksPointer = active;
}

Kirv_EnterExitManager& Kirv_EnterExitManager::Instance() {
    auto* found = Scene::Find<Kirv_EnterExitManager>();
    // One made here has no activePlayer yet, and until that is set Update and GetInOrOut do
    // nothing.
    return found ? *found : Scene::Root().AddChild("_KirvEnterExitManager").Add<Kirv_EnterExitManager>();
}

void Kirv_EnterExitManager::Awake() {
    Kirv_EnterExitPlayer::enteredVehicle.AddListener(this, [](const Kirv_EnterExitPlayer& who, const auto& vehicle) {
        Log::Debug("Player Named {} has entered a vehicle named {}", who.GetObject().name, vehicle.GetObject().name);
    });
    Kirv_EnterExitPlayer::exitedVehicle.AddListener(this, [](const Kirv_EnterExitPlayer& who, const auto& vehicle) {
        Log::Debug("Player Named {} has exited from a vehicle named {}", who.GetObject().name,
                   vehicle.GetObject().name);
    });
}

void Kirv_EnterExitManager::GetInOrOut() {
    if (!activePlayer) return;
    // In a car that is too fast GetOut refuses, and the press ends there without a search for
    // another car.
    if (activePlayer->InVehicle()) return activePlayer->GetOut();
    if (Kirv_EnterExitVehicle* vehicle = activePlayer->VehicleInReach()) activePlayer->GetIn(*vehicle);
}

void Kirv_EnterExitManager::Update() {
    if (!activePlayer) return;
    activePlayer->GetObject().Require<Walker>().move = WalkingInput();
    HandOver(activePlayer->InVehicle());
}

void Kirv_EnterExitManager::HandOver(Kirv_EnterExitVehicle* vehicle) const {
    Show(drivingControls, vehicle != nullptr);
    Show(getOutButton, vehicle && vehicle->Car().Speed() <= Kirv_EnterExitPlayer::enterExitSpeedLimit);
    Show(getInButton, !vehicle && activePlayer->VehicleInReach());
    if (walkingControls) walkingControls->SetActiveCharacterUI(!vehicle);
    // A null target makes FootCamera leave the camera alone while the chase camera is in charge.
    if (footCamera) footCamera->target = vehicle ? nullptr : &activePlayer->GetObject();
    if (!vehicle) CarController::activePlayerVehicle = nullptr;
    if (!ChaseCamera::active) return;
    ChaseCamera::active->SetEnabled(vehicle != nullptr);
    if (vehicle) ChaseCamera::active->SetTarget(vehicle->Car());
}

Vec2 Kirv_EnterExitManager::WalkingInput() const {
    // Normalized so that two keys, (1, 1), become about (0.71, 0.71) and a diagonal is no faster.
    const Vec2 keys = Normalized(Vec2(KeyAxis(Key::Left, Key::Right), KeyAxis(Key::Down, Key::Up)));
    return keys != Vec2() || !walkingControls ? keys : walkingControls->stick->Direction();
}

}  // namespace oncoming
