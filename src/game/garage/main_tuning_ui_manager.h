// The tuning menu: fades between its main buttons and the two tuning screens.
#pragma once

#include "engine/base/run.h"
#include "game/core/extensions.h"

namespace oncoming {

class MainTuningUIManager : public Component {
public:
    static inline PerRun<Ref<MainTuningUIManager>> instance;

    Ref<CanvasGroup> appearanceCG;
    Ref<CanvasGroup> performanceCG;
    Ref<CanvasGroup> mainCG;
    /// All that fades out while the camera is dragged.
    Ref<CanvasGroup> myCG;

    void ActivateAppearance(bool condition) { Swap(appearanceCG, condition); }
    void ActivatePerformance(bool condition) { Swap(performanceCG, condition); }

private:
    static constexpr float kFadeSeconds = 0.15f;

    void Awake() override { instance = this; }
    void Swap(const Ref<CanvasGroup>& screen, bool show) const {
        Extensions::SetActiveAlpha(mainCG, !show, kFadeSeconds,
                                   [=] { Extensions::SetActiveAlpha(screen, show, kFadeSeconds); });
    }
};

}  // namespace oncoming
