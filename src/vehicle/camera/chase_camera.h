// Follows the player's car from behind or from the driver's seat, and lets the player look around it.
#pragma once

#include "engine/base/run.h"
#include "engine/render/camera.h"
#include "vehicle/car/car_controller.h"

namespace oncoming {

/// Its object also carries the `Camera`. Disabled, it leaves that object to whoever wants to move it.
class ChaseCamera : public Component {
public:
    static inline PerRun<Ref<ChaseCamera>> active;

    float TPSDistance = 6.1f;  ///< Metres behind the car's middle.
    float TPSHeight = 2.35f;   ///< Metres above the road.
    float TPSYaw = 0;          ///< Degrees round the car.
    /// Degrees, at rest and at full speed.
    float minimumFieldOfView = 52;
    float maximumFieldOfView = 62;
    /// Shares of a full turn, reached at `speedForFullShake` km/h.
    float maximumShake = 0;
    float speedForFullShake = 300;

    [[nodiscard]] CarController* Target() const { return target_.Get(); }
    /// Also makes it the active player vehicle.
    void SetTarget(CarController& car);

    [[nodiscard]] CameraMode Mode() const { return mode_; }
    void NextMode();
    /// Looks around; `drag` is in shares of half the screen's width. The view swings back once it is left alone.
    void Orbit(Vec2 drag);

protected:
    void Awake() override;
    void OnEnable() override { placed_ = false; }
    void LateUpdate() override;

private:
    void FollowHeading(float seconds);
    void PlaceBehind();
    void PlaceInSeat();
    [[nodiscard]] Quat Shake() const;

    Ref<Camera> camera_;
    Ref<CarController> target_;
    CameraMode mode_ = CameraMode::TPS;
    bool placed_ = false;
    Vec3 lastCarPosition_;
    Vec2 heading_;  ///< Pitch and yaw in degrees, trailing the car's.
    Vec2 orbit_;    ///< The same, as the player has turned the view.
    float secondsSinceOrbit_ = 0;
    float trailingSpeed_ = 0;  ///< km/h
};

}  // namespace oncoming
