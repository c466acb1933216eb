// The active scene, the objects that outlive it, and the change from one scene to the next.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/run.h"
#include "engine/base/task.h"
#include "engine/scene/object.h"

namespace oncoming {

class Bindings;

class Scene {
public:
    /// Does a scene's heavy work on worker threads while the old scene runs on, and gives what builds its objects.
    using Preparation = std::function<Task<Template>()>;

    /// Build indexes count the scenes in the order registered.
    static void Register(std::string name, Preparation prepare);
    /// For a scene that needs no preparation.
    static void Register(std::string name, Template build);
    [[nodiscard]] static bool Exists(std::string_view name);

    /// Replaces the active scene in a later frame. The task ends when the new scene has started; a later load
    /// cancels it. An unknown scene or a failed preparation is logged, and the active scene stays.
    static Task<> Load(std::string_view name);
    static Task<> Load(int buildIndex);
    [[nodiscard]] static bool IsLoading();

    /// Empty and -1 before the first scene.
    [[nodiscard]] static const std::string& ActiveName();
    [[nodiscard]] static int ActiveIndex();

    /// The unseen parents of the scene's top objects and of the persistent ones.
    [[nodiscard]] static Object& Root();
    [[nodiscard]] static Object& PersistentRoot();
    [[nodiscard]] static Bindings& GetBindings();

    /// The first component of that type in the scene, else among the persistent objects; null without one.
    template <class T>
    [[nodiscard]] static T* Find(Inactive inactive = Inactive::Skip) {
        T* match = Root().GetInChildren<T>(inactive);
        return match ? match : PersistentRoot().GetInChildren<T>(inactive);
    }

    /// The persistent ones come first.
    template <class T>
    [[nodiscard]] static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<T*> matches;
        PersistentRoot().Collect(matches, inactive);
        Root().Collect(matches, inactive);
        return matches;
    }

    /// Active or not; null without one.
    [[nodiscard]] static Object* FindObject(std::string_view name);

    /// For engine modules that keep something for each scene: the old one is gone and the new one not yet built.
    static inline PerRun<Event<>, RunLevel::Engine> unloaded;

    /// For the game loop: swaps in a scene whose preparation has ended.
    static void FinishLoading();
    /// For the game loop: destroys every object and forgets the registered scenes.
    static void Shutdown();

private:
    static void ReplaceRoot(std::unique_ptr<Object>& root, std::string name);
};

}  // namespace oncoming
