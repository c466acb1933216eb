// A traffic car that can be seen: it glides after its record, gives way to what is in front, and takes hits.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "game/race/traffic/vehicle_move_item.h"

namespace oncoming {

class PlayerManager;
class RigidBody;

/// Its object carries a `RigidBody` of 500 kg, kinematic while the car follows its record and simulated for a while
/// after a hit, so that the hit knocks it about. Each `Triggers` on a child is a front sensor.
class TrafficVehicleAIController : public Component {
public:
    /// Objects that are active while it is lit: the car's, and its trailer's.
    using Lamp = std::vector<Ref<Object>>;

    struct Lights {
        Lamp stop;
        Lamp leftBlinker;
        Lamp rightBlinker;
    };

    Lights lights;
    float blinkSideTime = 0.1f;  ///< Seconds on, and seconds off.
    std::vector<Color> bodyColors;
    std::vector<Ref<Renderer>> bodyRenderers;
    std::vector<Ref<Object>> allWheels;
    Ref<Object> trailer;
    /// Its record's point; set every physics step.
    Vec3 targetPos;
    /// The share of the way to its heading that it turns in a second. A new car snaps to its heading.
    float rotationSpeed = 10000;

    /// For the pool: takes on a record and fades in, in a new colour; and gives the record up again.
    void Show(VehicleMoveItem& record, Vec3 position, Quat rotation);
    void Release();

    void UpdateColor();
    void SetStopLisht(bool condition);
    /// Whether it follows its record; one that does not counts as a casualty.
    void VehicleCondition(bool condition);
    void ChangeSpeed(int value);
    /// If the lane beside is free: signals, and goes on at `speed` to change at the next waypoint.
    void ChangeLane(int speed);

    /// Something has entered or left the front sensor.
    void ViewPlayer(bool enter);
    void ResiveCollisionEnterPlayer(PlayerManager& playerManager, Vec3 impulse);
    /// The other peer has hit it hard.
    void ResiveImpulse();
    /// Hands its body to the physics, unless the physics has it already: that body, or null.
    RigidBody* AddBody();
    /// Takes its body back from the physics.
    void RemoveBody();
    [[nodiscard]] bool HasLeftTraffic() const;

private:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    Routine ActivateBlinker(Vec3 towards);
    void StopBlinking();
    void DetermineTypeOfCollision(PlayerManager& playerManager, float colideMagnitude);
    Routine LeaveTraffic();
    void SetLoose(bool loose);
    void SetOpacity(float opacity);
    [[nodiscard]] float OpacityAtDistance() const;

    VehicleMoveItem* moveItem_ = nullptr;
    /// It follows its record; false after a hard hit.
    bool activeCondition_ = true;
    Routine blinkerActivate_;
    std::vector<Renderer*> renderers_;
    float presence_ = 0;  ///< Rises to 1 when it is shown, and falls before its lane or its wreck ends.
    bool vanishing_ = false;
};

}  // namespace oncoming
