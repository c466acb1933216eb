// Films the road behind a car, for the dashboard to show. Its object is active while the mirror is wanted.
#pragma once

#include "engine/base/run.h"
#include "engine/render/camera.h"

namespace oncoming {

class RearMirror : public Component {
public:
    static constexpr Size2 kPixels{384, 96};

    /// Null while no mirror is on.
    [[nodiscard]] static TexturePtr Reflection() {
        return shown_ && shown_->IsLive() ? shown_->GetObject().Require<Camera>().targetTexture : nullptr;
    }

protected:
    void OnEnable() override {
        auto& camera = GetObject().Require<Camera>();
        if (!camera.targetTexture) camera.targetTexture = std::make_shared<RenderTexture>(kPixels);
    }
    void Update() override { shown_ = this; }

private:
    static inline PerRun<Ref<RearMirror>> shown_;
};

}  // namespace oncoming
