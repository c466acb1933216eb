/*
 * Starts coroutines that belong to components, to game objects or to nobody, then destroys,
 * deactivates or cancels things under them. Notes, tick counts and reference counts show which of
 * them went on and what was released.
 */
#include "engine/base/async_lock.h"
#include "engine/base/workers.h"
#include "support/engine_test.h"

namespace oncoming {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

struct Baker : Component {
    Task<int> Bake(AsyncLock* lock, Notes* notes) {
        // The lock is held for as long as this local lives, so it passes on when the coroutine
        // returns and also when it is destroyed halfway.
        const auto turn = co_await lock->Acquire();
        notes->push_back(GetObject().name + " begins");
        co_await Delay(1);
        notes->push_back(GetObject().name + " ends");
        co_return 7;
    }

    Routine Tick() {
        for (;; co_await NextFrame()) ++ticks;
    }

    Routine SwitchOff() {
        GetObject().SetActive(false);
        co_await NextFrame();
        ++ticks;
    }

    int ticks = 0;
};

class Tasks : public EngineTest {
protected:
    static Baker& NewBaker(std::string name) { return Scene::Root().AddChild(std::move(name)).Add<Baker>(); }

    AsyncLock lock;
    Notes notes;
};

Task<int> Doubled(Task<int> source) { co_return 2 * co_await source; }

TEST_F(Tasks, NothingResumesIntoADestroyedOwnerAndItsLockPassesOn) {
    Baker& first = NewBaker("first");
    Baker& second = NewBaker("second");
    // All three bakers queue for one lock: the first gets it at once, and the others wait in
    // order.
    const Task<int> orphan = Doubled(first.Bake(&lock, &notes));
    second.Bake(&lock, &notes);
    const Task<int> survivor = Doubled(NewBaker("third").Bake(&lock, &notes));

    // Half a second in, the first is in the middle of its delay of 1 s and the second is still
    // waiting for the lock.
    Wait(0.5f);
    first.GetObject().Destroy();
    second.GetObject().Destroy();
    Wait(2);

    EXPECT_THAT(notes, ElementsAre("first begins", "third begins", "third ends"));
    EXPECT_THROW(orphan.Result(), TaskCancelled);
    // The third baker's 7, doubled.
    EXPECT_EQ(survivor.Result(), 14);
    EXPECT_FALSE(lock.IsHeld());
}

TEST_F(Tasks, DeactivationEndsRoutinesButNotTasks) {
    Baker& baker = NewBaker("baker");
    baker.Tick();
    const Task<int> bake = baker.Bake(&lock, &notes);
    Step(2);
    // One tick as the routine starts, within the call itself, and one for each of the two frames.
    EXPECT_EQ(baker.ticks, 3);

    // The routine switches off its own object, so its second half must not run even though the
    // object is active again at once. A fourth tick would give that away.
    baker.SwitchOff();
    baker.GetObject().SetActive(true);
    Wait(1.1f);
    EXPECT_EQ(baker.ticks, 3);
    EXPECT_EQ(bake.Result(), 7);
}

TEST_F(Tasks, AFailureReachesTheWaiterAndIsLoggedOnlyWithoutOne) {
    const auto fail = []() -> int { throw std::runtime_error("out of paint"); };
    const Task<int> watched = Doubled(RunOnWorker(fail));
    const Task<int> fine = Doubled(RunOnWorker([] { return 21; }));
    // Nobody keeps this result, so its failure is the one that gets logged. The failure of the
    // watched task is thrown to its reader instead.
    Doubled(RunOnWorker(fail));
    Step();

    EXPECT_THROW(watched.Result(), std::runtime_error);
    EXPECT_EQ(fine.Result(), 42);
    expectedErrors = 1;
}

TEST_F(Tasks, TheEndOfTheGameUnwindsAnOwnerlessTaskThatNothingWillResume) {
    const auto hold = [](std::shared_ptr<int> held) -> Task<> {
        // The completion is a temporary that nothing else can reach, so this wait cannot end by
        // itself.
        co_await Completion<>().GetTask();
        ++*held;
    };
    const auto resource = std::make_shared<int>();
    hold(resource);
    // One count here and one in the suspended coroutine's copy of its parameter, which goes when
    // the coroutine is destroyed.
    EXPECT_EQ(resource.use_count(), 2);
    Scheduler::CancelAll();
    EXPECT_EQ(resource.use_count(), 1);
}

TEST_F(Tasks, ATweenLandsExactlyAndACancelledOneNeverCompletes) {
    Object& kept = Scene::Root().AddChild("kept");
    Object& doomed = Scene::Root().AddChild("doomed");
    float value = 0;
    // OutBack overshoots its target before it settles, so ending on exactly 0.7 has to come from
    // the last step.
    Tween::Value(kept, 0.1f, 0.7f, 0.5f, [&](float v) { value = v; }).SetEase(Ease::OutBack).OnComplete([&] {
        notes.push_back("kept");
    });
    Tween::Run(doomed, 0.5f, [](float) {}).OnComplete([&] { notes.push_back("doomed"); });
    Tween::Run(kept, 0.5f, [](float) {}).OnComplete([&] { notes.push_back("cancelled"); }).Cancel();
    // Takes the tween's owner away before it has run, so its completion must not be called.
    doomed.Destroy();
    Wait(1);

    EXPECT_EQ(value, 0.7f);
    EXPECT_THAT(notes, ElementsAre("kept"));
}

}  // namespace
}  // namespace oncoming
