// The camera button.
#pragma once

#include "engine/base/event.h"
#include "engine/base/log.h"

namespace oncoming {

struct ChangeCamera {
    static inline Event<> ButtonDown;

    static void TriggerButtonDownEvent() {
        Log::Debug("TriggerButtonDownEvent");
        ButtonDown.Invoke();
    }
};

}  // namespace oncoming
