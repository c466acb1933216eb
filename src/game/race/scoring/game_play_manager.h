// Decides a race: the first across the line wins, and in a survival race the first to crash loses.
#pragma once

#include "engine/scene/component.h"

namespace oncoming {

class PlayerManager;

class GamePlayManager : public Component {
    void Awake() override;
    void WinLogic(PlayerManager& pm);
    void LoseByCrash();

    /// Kept here, because the opponent's car goes when its player leaves.
    bool opponentFinished_ = false;
};

}  // namespace oncoming
