// Holds the card of the rival of a race scene. Nothing reads it yet.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/object.h"
#include "game/core/campaign/location_data.h"

namespace oncoming {

/// One to a scene: a second copy takes itself off when it wakes.
class GameDataSaver : public Component {
public:
    static inline PerRun<Ref<GameDataSaver>> instance;

    EnemyCardItem enemyCard;

private:
    void Awake() override {
        if (instance && instance != this) return Destroy();
        instance = this;
    }
};

}  // namespace oncoming
