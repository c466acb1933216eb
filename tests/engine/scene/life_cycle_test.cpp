/*
 * Runs small components through scenes and frames and compares the exact order of their callbacks.
 * Witness writes to one shared list, and TakeNotes empties it, so an expectation covers what
 * happened since the last one. Tests that provoke logged errors set expectedErrors, which is also
 * how errors raised while the engine ends, after the test body, are accounted for.
 */
#include "engine/base/workers.h"
#include "engine/scene/assets.h"
#include "support/engine_test.h"

namespace oncoming {
namespace {

using testing::ElementsAre;

std::vector<std::string> notes;

std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

struct Prices {
    int tyre = 40;
};

struct PriceInstaller : Installer {
    void InstallBindings(Bindings& bindings) override { bindings.Bind(prices); }
    Prices prices;
};

struct Witness : Component {
    void Note(const char* what) { notes.push_back(GetObject().name + " " + what); }
    void Awake() override { Note("wakes"); }
    void OnEnable() override { Note("enabled"); }
    void Start() override { Note("starts"); }
    void OnDisable() override { Note("disabled"); }
    void OnDestroy() override { Note("destroyed"); }
    void OnSceneLoaded(int) override { Note("told"); }
};

/// What the engine of an earlier test noted as it ended is not this test's.
class Scenes : public EngineTest {
protected:
    Scenes() { notes.clear(); }
};

TEST_F(Scenes, LoadInTheirOrderAndKeepPersistentObjects) {
    struct Keeper : Witness {
        // Replaces Witness's Awake, so no "keeper wakes" appears among the notes.
        void Awake() override { GetObject().MakePersistent(); }
    };
    struct Shop : Component {
        void Awake() override { notes.push_back(fmt::format("price {}", prices->tyre)); }
        Injected<Prices> prices{this};
    };
    Scene::Register("first", [](Object& scene) {
        scene.AddChild("keeper").Add<Keeper>();
        scene.AddChild("old").Add<Witness>();
    });
    Scene::Register("second", [](Object& scene) {
        scene.AddChild("shop").Add<Shop>();
        scene.AddChild("a").Add<Witness>();
        scene.AddChild("off").Add<Witness>().SetEnabled(false);
        scene.AddChild("hidden").Add<Witness>().GetObject().SetActive(false);
        // Comes last in the scene, yet the shop reads its price in Awake: bindings are installed
        // before components wake.
        scene.AddChild("installer").Add<PriceInstaller>();
    });

    Scene::Load("first");
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("keeper enabled", "old wakes", "old enabled", "keeper starts", "old starts"));

    const Ref<Object> old = Scene::FindObject("old");
    // Scenes are numbered from 0 in the order they were registered, so this is "second".
    Scene::Load(1);
    Step();
    // The old scene goes before the new one wakes, and the persistent keeper stays. A disabled
    // component still wakes and is told of the scene, but is neither enabled nor started; one on
    // an inactive object gets none of these until it is activated.
    EXPECT_THAT(TakeNotes(), ElementsAre("old disabled", "old destroyed", "price 40", "a wakes", "a enabled",
                                         "off wakes", "keeper told", "a told", "off told", "a starts"));
    EXPECT_FALSE(old);
    EXPECT_THROW((void)old->name, std::logic_error);

    // Waking happens within the call, without a frame; starting would take one.
    Scene::FindObject("hidden")->SetActive(true);
    EXPECT_THAT(TakeNotes(), ElementsAre("hidden wakes", "hidden enabled"));
}

TEST_F(Scenes, AFrameRunsItsPhasesInOrderAndOutlivesAFailingComponent) {
    struct Broken : Component {
        // Reading through an empty Ref throws. This component was added first, so the error comes
        // before Phases updates and must not stop it.
        void Update() override { Ref<Object>()->Destroy(); }
    };
    struct Phases : Witness {
        void FixedUpdate() override { Note("steps"); }
        void Update() override { Note("updates"); }
        // Destroying waits for the end of the frame: the note after it is still written and the
        // routine still resumes before the object is disabled.
        void LateUpdate() override { GetObject().Destroy(), Note("late"); }
        Routine Waits() {
            co_await NextFrame();
            Note("resumes");
            co_await EndOfFrame();
            Note("ends the frame");
        }
    };
    Object& object = Scene::Root().AddChild("it");
    object.Add<Broken>();
    object.Add<Phases>().Waits();
    // Drops the notes of waking, so that the list starts with the frame itself.
    TakeNotes();

    engine.Frame(0.03f);
    EXPECT_THAT(TakeNotes(), ElementsAre("it starts", "it steps", "it updates", "it resumes", "it late",
                                         "it ends the frame", "it disabled", "it destroyed"));
    expectedErrors = 1;
}

TEST_F(Scenes, AFatalErrorInACallbackEndsTheGame) {
    struct NeedsTable : Component {
        // A FatalError, unlike the ordinary exception of a broken component, is not logged and
        // passed over but comes out of Step.
        void Start() override { (void)ReadAsset("tables/none.json"); }
    };
    Scene::Root().AddChild("it").Add<NeedsTable>();
    EXPECT_THROW(Step(), FatalError);
}

TEST_F(Scenes, AnErrorLoggedAsTheEngineEndsIsCounted) {
    struct FailsAtTheEnd : Component {
        void OnDestroy() override { throw std::runtime_error("no goodbye"); }
    };
    Scene::Root().AddChild("it").Add<FailsAtTheEnd>();
    Step();
    // OnDestroy has not run yet; it throws when the engine ends, after this body, and the count is
    // compared later still.
    expectedErrors = 1;
}

TEST(Runs, AFatalErrorAsAnEngineEndsIsToldAndNotThrownByTheNext) {
    struct FailsFatallyAtTheEnd : Component {
        void OnDestroy() override { throw FatalError("no way on"); }
    };
    const ScratchFolder folder;
    const int errorsBefore = Log::ErrorCount();
    {
        Engine first(TestOptions(folder.Path()));
        Scene::Root().AddChild("it").Add<FailsFatallyAtTheEnd>();
        // Leaving this block ends the first engine, where the error is raised. It must be logged
        // there and not kept for the next engine's frame to throw.
        first.Frame(1.0f / 60, Drawing::Skip);
    }
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, 1);
    Engine next(TestOptions(folder.Path()));
    EXPECT_NO_THROW(next.Frame(1.0f / 60, Drawing::Skip));
}

TEST_F(Scenes, ReparentingKeepsTheWorldPose) {
    Object& arm = Scene::Root().AddChild("arm");
    arm.SetPose({1, 2, 3}, Euler(0, 90, 0));
    arm.SetLocalScale(Vec3(2));
    Object& hand = Scene::Root().AddChild("hand");
    hand.SetPosition({5, 2, 3});

    hand.SetParent(&arm);
    // The hand is 4 along world x from the arm. The quarter turn makes that the arm's z, and the
    // scale of 2 halves it: (0, 0, 2).
    EXPECT_LT(glm::distance(hand.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    arm.SetPosition({});
    EXPECT_LT(glm::distance(hand.Position(), Vec3(4, 0, 0)), 1e-5f);
    // The hand already hangs from the arm, so this would close a loop.
    EXPECT_THROW(arm.SetParent(&hand), std::logic_error);
}

TEST_F(Scenes, AnAssetIsMadeOnceAndFreedWithItsLastHandle) {
    int made = 0;
    // Both loads below are asked for before the maker's result is in, and both must read 1: a
    // second making would give 2.
    Assets::Register<int>("tyre", [&] { return RunOnWorker([&] { return ++made; }); }, "parts");
    auto byAddress = Assets::Load<int>("tyre");
    auto byLabel = Assets::LoadByLabel<int>("parts");
    Step();
    EXPECT_EQ(*byAddress.Result(), 1);
    EXPECT_EQ(*byLabel.Result().at(0), 1);

    // The handle got by label still holds the asset, so it stays loaded until that one goes too.
    byAddress = {};
    EXPECT_TRUE(Assets::IsLoaded("tyre"));
    byLabel = {};
    EXPECT_FALSE(Assets::IsLoaded("tyre"));

    EXPECT_FALSE(Assets::Load<int>("wing").Result());
    expectedErrors = 1;
}

}  // namespace
}  // namespace oncoming
