// The canvas that carries the shell from scene to scene.
#pragma once

#include "engine/base/run.h"
#include "game/core/single_instance.h"

namespace oncoming {

class DontDestroyCanvas : public Component {
public:
    static inline PerRun<Ref<DontDestroyCanvas>> instance;

private:
    void Awake() override {
        if (ClaimInstance(*this)) GetObject().MakePersistent();
    }
};

}  // namespace oncoming
