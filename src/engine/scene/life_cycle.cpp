/*
 * Drives components from construction to removal. Build and Welcome inject, then refresh activity,
 * which settles the flags and calls Awake, OnEnable or OnDisable for what changed. A component
 * that goes live without having started queues in awaitingStart, and RunStarts moves it to the
 * three phase lists that the frame updates walk. Destroy only puts its target on a doomed list,
 * which RunDestructions empties. Callbacks go through Call, which reports an exception and lets
 * the rest carry on.
 */
#include "engine/scene/life_cycle.h"

#include <array>
#include <utility>

#include "engine/base/failure.h"
#include "engine/base/run.h"
#include "engine/scene/injection.h"
#include "engine/scene/scene.h"

namespace oncoming {
namespace {

using Components = std::vector<Ref<Component>>;

/// For each frame phase, the started components in the order in which they started.
PerRun<std::array<Components, 3>, RunLevel::Engine> subscribers;
// May hold a component twice, or one that is no longer live; RunStarts skips those.
PerRun<Components, RunLevel::Engine> awaitingStart;
PerRun<Components, RunLevel::Engine> doomedComponents;
PerRun<std::vector<Ref<Object>>, RunLevel::Engine> doomedObjects;

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Without an object only the flag changes; Attach later calls Welcome, which acts on it.
    if (object_) LifeCycle::RefreshActivity(*this);
}

void Component::Destroy() { LifeCycle::DestroyLater(*this); }

template <class Callback>
void LifeCycle::Call(Component& component, const char* callbackName, Callback callback) {
    try {
        std::invoke(callback, component);
    } catch (...) {
        ReportFailure(std::current_exception(), fmt::format("{}::{} on {}", TypeName(typeid(component)), callbackName,
                                                            component.object_->Path()));
    }
}

template <class Callback>
void LifeCycle::Broadcast(const char* callbackName, Callback callback) {
    for (Component* component : Scene::FindAll<Component>()) {
        if (component->awake_) Call(*component, callbackName, callback);
    }
}

// True if any ancestor is still being built, so a nested Instantiate or Add inside a template
// leaves injecting and waking to the outermost Build.
bool LifeCycle::IsUnderConstruction(const Object& object) {
    return object.underConstruction_ || (object.parent_ && IsUnderConstruction(*object.parent_));
}

void LifeCycle::Build(Object& object, const Template& source) {
    object.underConstruction_ = true;
    // Children copy this flag when they are added, so the whole new branch starts out inactive and
    // nothing wakes while `source` runs.
    object.activeInHierarchy_ = false;
    try {
        source(object);
    } catch (...) {
        // A scene's root stays, so that what was built of the scene can still run.
        if (object.parent_) {
            // Nothing in the branch has woken yet, so Retire calls no OnDestroy for it.
            DestroyNow(object);
            throw;
        }
        ReportFailure(std::current_exception(), "building scene " + object.name);
    }
    object.underConstruction_ = false;
    if (IsUnderConstruction(object)) return;

    const std::vector<Component*> components = object.GetAllInChildren<Component>(Inactive::Include);
    // All installers run before the first field is filled, so a component may stand before the
    // installer that binds what it needs. An installer cannot count on its own injected fields
    // here.
    for (Component* component : components) {
        if (auto* installer = dynamic_cast<Installer*>(component)) {
            Call(*installer, "InstallBindings", [&](Component&) { installer->InstallBindings(Scene::GetBindings()); });
        }
    }
    for (Component* component : components) Inject(*component);
    RefreshActivity(object);
}

void LifeCycle::Inject(Component& component) {
    // Each field has its own Call: one missing binding is reported, the other fields are still
    // filled, and the component still wakes.
    for (InjectedField* field : component.injectedFields_) {
        Call(component, "Inject", [&](Component&) { field->Fill(Scene::GetBindings()); });
    }
}

void LifeCycle::Welcome(Component& component) {
    if (IsUnderConstruction(*component.object_)) return;
    Inject(component);
    RefreshActivity(component);
}

void LifeCycle::SpreadActivity(Object& object, std::vector<Component*>& changed) {
    const bool active =
        object.activeSelf_ && !object.underConstruction_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    // Children depend on this object only through activeInHierarchy_, so if that stays the same,
    // nothing below can change. Reactivating an object under an inactive parent ends here.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    object.CollectOwn(changed);
    for (const auto& child : object.children_) SpreadActivity(*child, changed);
}

void LifeCycle::RefreshActivity(Object& object) {
    // The whole branch changes before any callback runs, so that each callback sees a settled tree.
    std::vector<Component*> changed;
    SpreadActivity(object, changed);
    for (Component* component : changed) RefreshActivity(*component);
}

void LifeCycle::RefreshActivity(Component& component) {
    const Object& object = *component.object_;
    if (object.activeInHierarchy_ && !component.awake_) {
        // Set before the call, so that a refresh triggered from within Awake does not call Awake
        // again.
        component.awake_ = true;
        Call(component, "Awake", &Component::Awake);
    }
    // Worked out after Awake, so a component that disables itself there gets neither OnEnable nor
    // a place in awaitingStart.
    const bool live = object.activeInHierarchy_ && component.enabled_;
    if (live != component.live_) {
        component.live_ = live;
        if (live && !component.started_) awaitingStart.emplace_back(component);
        live ? Call(component, "OnEnable", &Component::OnEnable) : Call(component, "OnDisable", &Component::OnDisable);
    }
    // Disabling only the component leaves its routines running; an inactive object stops them.
    if (!object.activeInHierarchy_) component.StopAllRoutines();
}

void LifeCycle::DestroyLater(Object& object) { doomedObjects.emplace_back(object); }

void LifeCycle::DestroyLater(Component& component) { doomedComponents.emplace_back(component); }

void LifeCycle::Retire(Component& component) {
    if (component.awake_) Call(component, "OnDestroy", &Component::OnDestroy);
}

void LifeCycle::DestroyNow(Object& object) {
    // Being under construction keeps the branch inactive, whatever its last callbacks do.
    object.underConstruction_ = true;
    RefreshActivity(object);
    // OnDisable has run for the whole branch by now, so each OnDestroy sees only components that
    // are no longer live.
    for (Component* component : object.GetAllInChildren<Component>(Inactive::Include)) Retire(*component);

    // Every reference empties before any destructor runs.
    const auto expire = [](const auto& self, Object& branch) -> void {
        branch.Expire();
        for (const auto& component : branch.components_) component->Expire();
        for (const auto& child : branch.children_) self(self, *child);
    };
    expire(expire, object);
    // The discarded result of Detach frees the branch, so `object` is gone after this line. A root
    // has no parent and is left for its owner to free.
    if (object.parent_) object.Detach();
}

void LifeCycle::DestroyNow(Component& component) {
    // Gives a live component its OnDisable before OnDestroy.
    component.SetEnabled(false);
    Retire(component);
    component.Expire();
    auto& siblings = component.object_->components_;
    // Looked up only after the callbacks, which may have added siblings and moved the list's
    // storage.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Held until the function returns, so the destructor runs when the list no longer contains the
    // component.
    const std::unique_ptr<Component> last = std::move(*place);
    siblings.erase(place);
}

void LifeCycle::RunStarts() {
    while (!awaitingStart.empty()) {
        // Takes the whole batch, because a Start may wake components that join the queue; the
        // outer loop then starts those too.
        for (const Ref<Component>& component : std::exchange<Components>(awaitingStart, {})) {
            // A component disabled before its turn is dropped here, and RefreshActivity queues it
            // again when it next goes live.
            if (!component || !component->live_ || component->started_) continue;
            component->started_ = true;
            for (Components& list : subscribers) list.push_back(component);
            Call(*component, "Start", &Component::Start);
        }
    }
}

void LifeCycle::RunPhase(Component::FramePhase phase, const char* callbackName, void (Component::*callback)()) {
    RunStarts();
    Components& list = subscribers[static_cast<std::size_t>(phase)];
    for (const Ref<Component>& entry : list) {
        // An entry that is not live is passed over but stays listed, so the component resumes its
        // place when it is enabled again.
        if (Component* component = entry.Get(); component && component->live_) Call(*component, callbackName, callback);
    }
    // Phase value 2 tests bit 4 of unusedPhases_. Entries are erased only after the loop, since
    // erasing shifts the elements being walked.
    const int bit = 1 << static_cast<int>(phase);
    std::erase_if(list, [&](const Ref<Component>& entry) { return !entry || (entry->unusedPhases_ & bit); });
}

void LifeCycle::RunFixedUpdates() { RunPhase(Component::FramePhase::Fixed, "FixedUpdate", &Component::FixedUpdate); }

void LifeCycle::RunUpdates() { RunPhase(Component::FramePhase::Update, "Update", &Component::Update); }

void LifeCycle::RunLateUpdates() { RunPhase(Component::FramePhase::Late, "LateUpdate", &Component::LateUpdate); }

void LifeCycle::RunDestructions() {
    // An OnDestroy may doom more components or objects, so this repeats until both lists stay
    // empty. Something doomed twice, or lying inside a branch already destroyed, has an empty
    // reference by its second turn.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange<Components>(doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (const Ref<Object>& object : std::exchange<std::vector<Ref<Object>>>(doomedObjects, {})) {
            if (object) DestroyNow(*object);
        }
    }
}

void LifeCycle::NotifySceneLoaded(int buildIndex) {
    Broadcast("OnSceneLoaded", [&](Component& component) { component.OnSceneLoaded(buildIndex); });
}

void LifeCycle::NotifyPause(bool paused) {
    Broadcast("OnApplicationPause", [&](Component& component) { component.OnApplicationPause(paused); });
}

void LifeCycle::NotifyQuit() { Broadcast("OnApplicationQuit", &Component::OnApplicationQuit); }

}  // namespace oncoming
