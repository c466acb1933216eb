/*
 * Nests a game run inside an engine run, changes values of both kinds, and checks which are set
 * back as each scope closes.
 */
#include "engine/base/run.h"

#include <gmock/gmock.h>

#include "engine/base/event.h"

namespace oncoming {
namespace {

struct Statics {
    static inline PerRun<int, RunLevel::Engine> frames{7};
    static inline PerRun<std::vector<int>> scores{1, 2};
    static inline PerRun<Event<>> finished;
};

TEST(Runs, AGameSetsBackItsOwnValuesAndAnEngineSetsBackAll) {
    int calls = 0;
    // Outlives the game's scope, so the listener falls silent because the event was set back, and
    // not because its subscription was dropped.
    Subscription listening;
    {
        const RunScope engine(RunLevel::Engine);
        {
            const RunScope game(RunLevel::Game);
            Statics::frames += 3;
            Statics::scores.push_back(3);
            listening = Statics::finished.AddListener([&] { ++calls; });
        }
        Statics::finished.Invoke();
        EXPECT_EQ(calls, 0) << "a listener of the game's event ends with the game";
        EXPECT_THAT(Statics::scores, testing::ElementsAre(1, 2));
        EXPECT_EQ(Statics::frames, 10) << "the engine's values outlive a game";
        // Changed after the game has ended, so only the engine's end can undo it.
        Statics::scores.push_back(4);
    }
    EXPECT_EQ(Statics::frames, 7);
    EXPECT_THAT(Statics::scores, testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace oncoming
