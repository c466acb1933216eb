#include "engine/storage/storage.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/base/files.h"
#include "support/scratch_folder.h"

namespace oncoming {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Saving : public testing::Test {
protected:
    ScratchFolder folder;
};

TEST_F(Saving, AKillLeavesWholeFramesOnly) {
    for (int round = 0; round < 20; ++round) {
        const pid_t buyer = fork();
        if (buyer == 0) {
            for (Storage storage(folder.Path());; storage.Commit()) {
                const int paid = Saves().Load("paid", 0) + 1;
                Saves().Save("paid", paid);
                Saves().Save("padding", std::string(20000, static_cast<char>('a' + paid % 26)));
                Saves().Save("received", paid);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
        kill(buyer, SIGKILL);
        waitpid(buyer, nullptr, 0);

        const Storage storage(folder.Path());
        ASSERT_EQ(Saves().Load("paid", 0), Saves().Load("received", 0));
    }
    const Storage storage(folder.Path());
    EXPECT_GT(Saves().Load("paid", 0), 0);
}

TEST_F(Saving, AWriteThatFailsIsTriedAgain) {
    {
        Storage storage(folder.Path());
        Saves().Save("livery", std::string(100000, 'x'));

        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit fullDisk{20000, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        const bool savedOnFullDisk = storage.Commit();
        setrlimit(RLIMIT_FSIZE, &limit);

        EXPECT_FALSE(savedOnFullDisk);
        EXPECT_TRUE(storage.Commit());
    }
    const Storage storage(folder.Path());
    EXPECT_EQ(Saves().Load<std::string>("livery").size(), 100000u);
}

TEST_F(Saving, NothingUnreadableIsOverwritten) {
    const std::string junk(5000, '?');
    WriteFile(folder.Path() / "save.db", junk);
    const Storage storage(folder.Path());
    EXPECT_EQ(ReadFile(folder.Path() / "save.db.damaged-1"), junk);

    Saves().Save("gold", "plenty");
    EXPECT_EQ(Saves().Load("gold", 5), 5);
    EXPECT_EQ(Saves().Load<std::string>("unreadable:gold"), "plenty");
}

TEST_F(Saving, AFolderThatCannotBeUsedIsNamed) {
    const Storage first(folder.Path());
    EXPECT_THAT([&] { Storage second(folder.Path()); }, ThrowsMessage<FatalError>(HasSubstr("another copy")));
    EXPECT_THAT([&] { Storage inFile(folder.Path() / "lock/saves"); },
                ThrowsMessage<FatalError>(HasSubstr("lock/saves")));
}

}  // namespace
}  // namespace oncoming
