// Sets a scene's bloom. The glow is added by the pass that takes the frame to the screen, at no copy of its own.
#pragma once

#include "engine/render/post_processing.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

struct MobileBloomSettings {
    float bloomThreshold = 1;
    float bloomIntensity = 0.5f;
    float blurSize = 1;
};

/// Whether there is bloom at all stays the player's choice.
class MobileBloomFeature : public Component {
public:
    MobileBloomSettings settings;

protected:
    void OnEnable() override { Apply(settings); }
    void OnDisable() override { Apply({}); }

private:
    static void Apply(const MobileBloomSettings& values) {
        Bloom& bloom = PostProcessing::Current().bloom;
        bloom = {bloom.active, values.bloomThreshold, values.bloomIntensity, values.blurSize};
    }
};

}  // namespace oncoming
