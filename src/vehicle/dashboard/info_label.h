// A line of text that shows for a moment and fades.
#pragma once

#include "engine/base/run.h"
#include "engine/base/tween.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/label.h"

namespace oncoming {

class InfoLabel : public Component {
public:
    Ref<Label> label;
    Ref<CanvasGroup> group;

    /// Does nothing in a scene without such a label.
    static void Show(std::string text) {
        if (!instance_) return;
        instance_->label->SetText(std::move(text));
        Tween::CancelAll(*instance_);
        instance_->SetAlpha(1);
        Tween::Value(*instance_, 1.0f, 0, kFadeSeconds, [](float alpha) {
            instance_->SetAlpha(alpha);
        }).SetDelay(kShowSeconds);
    }

    /// At once, and for a line that is still fading in or waiting too.
    static void Hide() {
        if (!instance_) return;
        Tween::CancelAll(*instance_);
        instance_->SetAlpha(0);
    }

private:
    static constexpr float kShowSeconds = 2;
    static constexpr float kFadeSeconds = 0.4f;

    void Awake() override {
        instance_ = this;
        SetAlpha(0);
    }

    void SetAlpha(float alpha) {
        group->alpha = alpha;
        group->GetObject().SetActive(alpha > 0);
    }

    static inline PerRun<Ref<InfoLabel>> instance_;
};

}  // namespace oncoming
