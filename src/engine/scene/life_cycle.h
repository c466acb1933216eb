// Calls the components' callbacks in their order. For the scene tree and the game loop, not for game code.
#pragma once

#include "engine/scene/object.h"

namespace oncoming {

class LifeCycle {
public:
    /// Runs `source` on the empty `object`, injects, and wakes what is active. A failed build leaves nothing behind.
    static void Build(Object& object, const Template& source);
    /// For a component that has just been attached.
    static void Welcome(Component& component);
    static void RefreshActivity(Object& object);
    static void RefreshActivity(Component& component);

    static void DestroyLater(Object& object);
    static void DestroyLater(Component& component);
    /// Only between callbacks: no code of the object may be on the stack.
    static void DestroyNow(Object& object);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDestructions();

    static void NotifySceneLoaded(int buildIndex);
    static void NotifyPause(bool paused);
    static void NotifyQuit();

private:
    template <class Callback>
    static void Call(Component& component, const char* callbackName, Callback callback);
    template <class Callback>
    static void Broadcast(const char* callbackName, Callback callback);
    static void RunPhase(Component::FramePhase phase, const char* callbackName, void (Component::*callback)());
    static void Inject(Component& component);
    static void SpreadActivity(Object& object, std::vector<Component*>& changed);
    static void Retire(Component& component);
    static void DestroyNow(Component& component);
    [[nodiscard]] static bool IsUnderConstruction(const Object& object);
};

}  // namespace oncoming
