// A simpler way to keep copies in step, by their pose alone.
#pragma once

#include "engine/scene/behaviour.h"
#include "services/rooms/scene/network_view.h"

namespace oncoming {

class SmoothstepCarSync final : public Component, public Streamed {
public:
    float smoothTime = 0.1f;  ///< s
    float turnRate = 1;       ///< Of the gap, a second.

    void WriteStream(StreamWriter& stream) override;
    void ReadStream(StreamReader& stream) override;

private:
    void Awake() override;
    void Update() override;
    void TargetOwnPose();

    Ref<NetworkView> view_;
    Vec3 targetPosition_;
    Quat targetRotation_;
    Vec3 velocity_;
};

}  // namespace oncoming
