// Lets an emote rise, grow and fade above a car.
#pragma once

#include "engine/scene/behaviour.h"
#include "game/core/ui_art_base.h"

namespace oncoming {

class CarEmojiSpawner : public Component {
public:
    Ref<Object> spawnPosition;
    /// A widget with a `CanvasGroup` and an `Image`.
    Template emojiTemplate;
    Ref<UIARTBase> uiARTBase;
    float cooldownValue = 1;  ///< s
    /// An emote drifts up to five of these sideways and four upwards.
    float driftStep = 1;

    /// Ignores an unknown emote, and one that comes too soon after the last.
    void SpawnEmoji(int emojiIndex);

private:
    double readyAt_ = 0;
};

}  // namespace oncoming
