// The canvas that carries the shell from scene to scene.
#pragma once

#include "game/core/single_instance.h"

namespace oncoming {

class DontDestroyCanvas : public Component {
public:
    static inline Ref<DontDestroyCanvas> instance;

private:
    void Awake() override {
        if (ClaimInstance(*this)) GetObject().MakePersistent();
    }
};

}  // namespace oncoming
