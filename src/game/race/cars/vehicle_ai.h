// The bot's driver: it steers away from what its sensor sees, and eases off when it is far ahead.
#pragma once

#include "engine/scene/component.h"

namespace oncoming {

class PlayerManager;

/// Full while the bot is level or behind, and nothing at a lead of 750 m.
[[nodiscard]] float BotThrottle(float playerDistanceToFinish, float botDistanceToFinish);

/// Disabled on every car but the bot.
class VehicleAI : public Component {
public:
    /// It has stopped driving; the car keeps its last inputs.
    bool brake = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Ref<PlayerManager> playerManager_;
};

}  // namespace oncoming
