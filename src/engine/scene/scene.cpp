/*
 * Holds the registered scenes, the two root objects, the bindings and at most one pending load.
 * Load starts a scene's preparation and returns a task; FinishLoading, once the preparation has
 * ended, swaps the scenes and settles that task. The persistent root is left alone by a load and
 * replaced only in Shutdown.
 */
#include "engine/scene/scene.h"

#include <optional>
#include <utility>

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/scene/injection.h"
#include "engine/scene/life_cycle.h"

namespace oncoming {
namespace {

struct KnownScene {
    std::string name;
    Scene::Preparation prepare;
};

struct PendingLoad {
    int buildIndex;
    Task<Template> preparation;
    Completion<> done;
};

std::vector<KnownScene> known;
std::optional<PendingLoad> pending;
std::unique_ptr<Object> sceneRoot;
std::unique_ptr<Object> persistentRoot;
Bindings bindings;
// Stays -1 until the first scene is loaded.
int activeIndex = -1;

int IndexOf(std::string_view name) {
    // With duplicate names the first one registered is found.
    const auto found = std::ranges::find(known, name, &KnownScene::name);
    return found == known.end() ? -1 : static_cast<int>(found - known.begin());
}

Task<Template> Ready(Template build) { co_return build; }

void CancelPendingLoad() {
    // Empties `pending` before cancelling, so IsLoading is already false for whatever the
    // cancelling runs.
    if (const auto load = std::exchange(pending, std::nullopt)) {
        load->preparation.Cancel();
        load->done.GetTask().Cancel();
    }
}

Task<> RefuseLoad(std::string scene) {
    throw std::out_of_range("there is no scene " + scene);
    // Never reached, but it makes this a coroutine, so the exception ends up in the task and not
    // in the caller of Load.
    co_return;
}

}  // namespace

void Scene::Register(std::string name, Preparation prepare) { known.push_back({std::move(name), std::move(prepare)}); }

void Scene::Register(std::string name, Template build) {
    Register(std::move(name), [build = std::move(build)] { return Ready(build); });
}

bool Scene::Exists(std::string_view name) { return IndexOf(name) >= 0; }

Task<> Scene::Load(std::string_view name) { return Exists(name) ? Load(IndexOf(name)) : RefuseLoad(std::string(name)); }

Task<> Scene::Load(int buildIndex) {
    // Checked before the cancelling, so a refused load leaves a pending one alone.
    if (buildIndex < 0 || buildIndex >= std::ssize(known)) return RefuseLoad(std::to_string(buildIndex));
    CancelPendingLoad();
    pending = {buildIndex, known[buildIndex].prepare()};
    return pending->done.GetTask();
}

bool Scene::IsLoading() { return pending.has_value(); }

const std::string& Scene::ActiveName() { return Root().name; }

int Scene::ActiveIndex() { return activeIndex; }

Object& Scene::Root() {
    if (!sceneRoot) ReplaceRoot(sceneRoot, "");
    return *sceneRoot;
}

Object& Scene::PersistentRoot() {
    if (!persistentRoot) ReplaceRoot(persistentRoot, "");
    return *persistentRoot;
}

Bindings& Scene::GetBindings() { return bindings; }

Object* Scene::FindObject(std::string_view name) {
    Object* match = Root().Find(name);
    return match ? match : PersistentRoot().Find(name);
}

void Scene::ReplaceRoot(std::unique_ptr<Object>& root, std::string name) {
    // The old root is still in place during its last callbacks, and reset then frees it.
    if (root) LifeCycle::DestroyNow(*root);
    root.reset(new Object(std::move(name), nullptr));
}

void Scene::FinishLoading() {
    if (!pending || pending->preparation.IsRunning()) return;
    // Cleared first, so that callbacks of the new scene may call Load again.
    const PendingLoad load = *std::exchange(pending, std::nullopt);
    Template build;
    try {
        build = load.preparation.Result();
    } catch (...) {
        // The current scene has not been touched and keeps running.
        return load.done.Reject(std::current_exception());
    }

    ReplaceRoot(sceneRoot, known[load.buildIndex].name);
    // Cleared after the old scene's last callbacks and before Build, whose installers fill it
    // anew.
    bindings = {};
    Guarded("unloading a scene", [] { unloaded.Invoke(); });

    // Set before Build, so Awake already sees the new index. The first load sends no
    // OnSceneLoaded.
    const bool first = std::exchange(activeIndex, load.buildIndex) < 0;
    LifeCycle::Build(*sceneRoot, build);
    Log::Info("Scene {} loaded", ActiveName());
    if (!first) LifeCycle::NotifySceneLoaded(activeIndex);
    // Comes before Resolve, so whoever awaits the load finds the scene's live components started.
    LifeCycle::RunStarts();
    load.done.Resolve();
}

void Scene::Shutdown() {
    ReplaceRoot(sceneRoot, "");
    ReplaceRoot(persistentRoot, "");
    // Follows the roots' last callbacks, so a load that one of them began is cancelled too.
    CancelPendingLoad();
    Guarded("unloading a scene", [] { unloaded.Invoke(); });
    bindings = {};
    known.clear();
    activeIndex = -1;
}

}  // namespace oncoming
