// What makes a car feel fast: nitro flames, speed lines, and a chase camera that falls back and widens.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

class ChaseCamera;
class PlayerManager;

/// Particles a second: none below 70% of the top speed, 30 at it, and none again well beyond it.
[[nodiscard]] float SpeedLinesRate(float speed, float maxCarSpeed);

/// Only the local player's car moves the camera and has speed lines; every car plays its own flames.
class CarVFXManager : public Component {
public:
    std::vector<Ref<ParticleSystem>> nitroFxs;
    /// Optional.
    Ref<ParticleSystem> speedLines;

    bool changeCamValuesBySpeed = true;
    /// The camera's offsets in metres, and the km/h at which it reaches them.
    float additionalCamDistance = 1;
    float additionalCamHeight = -0.7f;
    float targetCarSpeed = 200;

    bool useCameraShake = true;
    float maxCamShakeWithoutNos = 0.0005f;
    float maxCamShakeWithNos = 0.0008f;
    float targetCarSpeedForShake = 300;

private:
    void Awake() override;
    void LateUpdate() override;
    void MoveCamera(ChaseCamera& camera, float speed, bool boosting) const;

    Ref<PlayerManager> playerManager_;
    float startCamDistance_ = 0;
    float startCamHeight_ = 0;
    float startCamFOV_ = 0;
};

}  // namespace oncoming
