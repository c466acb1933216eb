// The finish line.
#pragma once

#include "engine/base/run.h"
#include "engine/physics/contact.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

/// The own car raises `crossFinish` once, and only in a race that is still running.
class TriggerOnRoad : public Component, public TriggerListener {
public:
    static inline PerRun<Event<>> opponentFinished;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace oncoming
