// The camera button.
#pragma once

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/run.h"

namespace oncoming {

// Announces a press of the camera button through a shared event, so the button needs no link to
// its listeners.
struct ChangeCamera {
    static inline PerRun<Event<>> ButtonDown;

    static void TriggerButtonDownEvent() {
        Log::Debug("TriggerButtonDownEvent");
        ButtonDown.Invoke();
    }
};

}  // namespace oncoming
