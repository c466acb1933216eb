// Holds a bot's car to the direction of the road, and turns and shifts it as its driver steers.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace oncoming {

class PlayerManager;

class PlayerVehicelMovementController : public Component {
public:
    float horizontalSensetivity = 1;  ///< m/s sideways at full lock.
    float rotateYAngle = 10;          ///< Degrees off the road's direction at full lock.
    float rotationSpeed = 5;

    /// Level, along the road and as far off it as the driver steers.
    [[nodiscard]] Quat CalcRoadDirectRotation() const;
    /// One step of coasting to a stop.
    void Brake();
    void ReturnOriginalRot();

private:
    void Awake() override;
    void FixedUpdate() override;
    void RotateGO(float sensitivity);
    void MoveX(float sensitivity);

    Ref<PlayerManager> playerManager_;
    float steer_ = 0;
};

}  // namespace oncoming
