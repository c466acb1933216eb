// A piece of behaviour on a scene object.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/ref.h"

namespace oncoming {

class Object;
class InjectedField;

/// Override the callbacks that you need. What one throws is logged, and the game goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The object that carries this component. Not yet known in a constructor.
    [[nodiscard]] Object& GetObject() const { return *object_; }

    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    [[nodiscard]] bool IsLive() const { return live_; }

    /// Takes this component off its object at the end of the frame.
    void Destroy();
    void StopAllRoutines() const { CancelJobs(Job::Kind::Routine); }

protected:
    /// On the object's first activation, also when this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Before this component's first enabled frame.
    virtual void Start() {}
    virtual void FixedUpdate() { Unsubscribe(FramePhase::Fixed); }
    virtual void Update() { Unsubscribe(FramePhase::Update); }
    virtual void LateUpdate() { Unsubscribe(FramePhase::Late); }
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    /// After the wakes of every scene but the first, and before its starts.
    virtual void OnSceneLoaded(int /*buildIndex*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class InjectedField;
    friend class LifeCycle;
    friend class Object;

    enum class FramePhase { Fixed, Update, Late };

    /// A callback that is not overridden is called once and never again.
    void Unsubscribe(FramePhase phase) { unusedPhases_ |= 1 << static_cast<int>(phase); }

    Object* object_ = nullptr;
    std::vector<InjectedField*> injectedFields_;
    std::uint8_t unusedPhases_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
};

}  // namespace oncoming
