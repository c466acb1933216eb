// The ears: positional sounds are heard from the object that carries the listener enabled last.
#pragma once

#include "engine/base/run.h"
#include "engine/scene/object.h"

namespace oncoming {

class AudioListener : public Component {
public:
    /// Null without one; every sound is then heard flat.
    [[nodiscard]] static AudioListener* Active() { return active_ && active_->IsLive() ? active_.Get() : nullptr; }

protected:
    void OnEnable() override { active_ = this; }

private:
    static inline PerRun<Ref<AudioListener>, RunLevel::Engine> active_;
};

}  // namespace oncoming
