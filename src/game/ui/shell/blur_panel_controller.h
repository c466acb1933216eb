// Keeps the scene's blur running only while the panel that shows it is open.
#pragma once

#include "engine/widgets/blurred_panel.h"

namespace oncoming {

class BlurPanelController : public Component {
public:
    Ref<BlurredPanel> blurImage;

private:
    void OnEnable() override { RunBlur(true); }
    void OnDisable() override { RunBlur(false); }

    void RunBlur(bool run) {
        if (blurImage && blurImage->source) blurImage->source->SetEnabled(run);
    }
};

}  // namespace oncoming
