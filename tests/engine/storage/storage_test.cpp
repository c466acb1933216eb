/*
 * Tests what is left on disk after kills, failed writes, foreign files and values that do not fit,
 * mostly by opening a Storage, closing it and opening another on the same folder. Saves() and
 * DataFolder() take no storage as argument and refer to the latest one still open, so the scope of
 * a Storage decides what they reach. Some tests also read or write the database directly, to
 * compare the file itself with what Saves() reports.
 */
#include "engine/storage/storage.h"

#include <csignal>
#include <fstream>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/base/files.h"
#include "engine/base/ordered_map.h"
#include "engine/loop/engine.h"
#include "support/environment_variable.h"
#include "support/scratch_folder.h"

namespace oncoming {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Saving : public testing::Test {
protected:
    ScratchFolder folder;
};

TEST_F(Saving, AKillLeavesWholeFramesOnly) {
    for (int round = 0; round < 20; ++round) {
        const pid_t buyer = fork();
        if (buyer == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the tests;
            // the kill ends it.
            for (Storage storage(folder.Path());; storage.Commit()) {
                const int paid = Saves().Load("paid", 0) + 1;
                // The equal numbers are saved on either side of a large value, so a frame kept in
                // part would show as a difference between them.
                Saves().Save("paid", paid);
                Saves().Save("padding", std::string(20000, static_cast<char>('a' + paid % 26)));
                Saves().Save("received", paid);
            }
        }
        // Waits from 3 to 136 ms, so that kills fall at different moments, from opening the
        // storage to well into its commits.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
        kill(buyer, SIGKILL);
        // The child must be gone before the folder is opened again, as a storage refuses a folder
        // that is in use.
        waitpid(buyer, nullptr, 0);

        const Storage storage(folder.Path());
        ASSERT_EQ(Saves().Load("paid", 0), Saves().Load("received", 0));
    }
    const Storage storage(folder.Path());
    // Without this the test would pass on 0 = 0 if no round had ever got as far as a commit.
    EXPECT_GT(Saves().Load("paid", 0), 0);
}

TEST_F(Saving, AWriteThatFailsIsTriedAgain) {
    {
        Storage storage(folder.Path());
        Saves().Save("livery", std::string(100000, 'x'));

        // Passing the size limit raises this signal, which would end the process; ignored, it lets
        // the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops, to 20,000 bytes against a value of 100,000. The hard limit
        // stays, so the old one can be put back without privileges.
        const rlimit fullDisk{20000, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        const bool savedOnFullDisk = storage.Commit();
        setrlimit(RLIMIT_FSIZE, &limit);

        EXPECT_FALSE(savedOnFullDisk);
        // Nothing is saved again in between, so the failed commit must have kept the value for
        // another try.
        EXPECT_TRUE(storage.Commit());
    }
    const Storage storage(folder.Path());
    EXPECT_EQ(Saves().Load<std::string>("livery").size(), 100000u);
}

TEST_F(Saving, AFileThatIsNoSaveIsKeptAsItWasFound) {
    const auto notASave = [](const std::filesystem::path& path) {
        SQLite::Database other(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // A sound database, but without the table that saves are kept in.
        other.exec("CREATE TABLE scores(points INTEGER)");
    };
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
        {"junk", [](const auto& path) { WriteFile(path, std::string(5000, '?')); }},
        {"empty", [](const auto& path) { WriteFile(path, ""); }},
        {"no table of values", notASave},
    };
    for (const auto& [name, make] : cases) {
        const ScratchFolder cleanFolder;
        const std::filesystem::path save = cleanFolder.Path() / "save.db";
        make(save);
        // Read before the storage opens, to compare byte for byte with the file set aside.
        const std::string found = ReadFile(save);
        const Storage storage(cleanFolder.Path());
        EXPECT_EQ(Saves().DamagedFileKeptAs(), cleanFolder.Path() / "save.db.damaged-1") << name;
        EXPECT_EQ(ReadFile(Saves().DamagedFileKeptAs()), found) << name;
    }
}

TEST_F(Saving, NoUnreadableValueIsOverwritten) {
    const Storage storage(folder.Path());
    // Each text fails to read as a number and gives the default 5. The second must get a number of
    // its own, or it would replace the first one set aside.
    for (const char* gold : {"plenty", "more"}) {
        Saves().Save("gold", gold);
        EXPECT_EQ(Saves().Load("gold", 5), 5);
    }
    EXPECT_EQ(Saves().Load<std::string>("unreadable:gold-1"), "plenty");
    EXPECT_EQ(Saves().Load<std::string>("unreadable:gold-2"), "more");
    EXPECT_THAT(Saves().ValuesSetAside(), ElementsAre("unreadable:gold-1", "unreadable:gold-2"));
}

BOOST_DEFINE_ENUM_CLASS(Part, Tyre, Clutch)

struct Order {
    OrderedMap<Part, float> grip;
    std::vector<Vec3> stops;
    // Differs from 0, so a field that kept its default can be told from one that was merely
    // zeroed.
    int count = 1;

    bool operator==(const Order&) const = default;
};
BOOST_DESCRIBE_STRUCT(Order, (), (grip, stops, count))

/// The text of a value as the file holds it.
std::optional<std::string> Stored(const std::filesystem::path& folder, const std::string& key) {
    // A connection of its own, read-only by default, shows what was committed rather than what
    // Saves() holds in memory.
    SQLite::Database file((folder / "save.db").string());
    SQLite::Statement row(file, "SELECT value FROM entries WHERE key = ?");
    row.bind(1, key);
    return row.executeStep() ? std::optional(row.getColumn(0).getString()) : std::nullopt;
}

TEST_F(Saving, AValueThatDoesNotFitKeepsWhatReadsAndSetsTheRestAside) {
    struct Case {
        std::string stored;
        std::optional<Order> read;
    };
    // The first two fit in part. "Wing" is no Part, "up" is no number and "many" no count, so
    // Tyre, the first stop and the default count of 1 remain; then a list in place of a map gives
    // an empty grip. The last three give nothing: a list at the top, text cut short, and a value
    // one character too long.
    const Case cases[] = {
        {R"({"grip":{"Tyre":1,"Wing":2},"stops":[{"x":1},{"y":"up"}],"count":"many"})",
         Order{{{Part::Tyre, 1}}, {{1, 0, 0}}, 1}},
        {R"({"grip":[],"stops":[{"z":2}],"count":3})", Order{{}, {{0, 0, 2}}, 3}},
        {R"([{"count":3}])", std::nullopt},
        {R"({"count":3)", std::nullopt},
        {std::string(SaveFile::kLongestValue + 1, ' '), std::nullopt},
    };
    for (const auto& [stored, read] : cases) {
        const ScratchFolder cleanFolder;
        // This temporary makes the file and its table, and closes at the end of the line, so the
        // row can be written directly.
        Storage(cleanFolder.Path()).Commit();
        {
            SQLite::Database file((cleanFolder.Path() / "save.db").string(), SQLite::OPEN_READWRITE);
            SQLite::Statement write(file, "INSERT INTO entries(key, value) VALUES('order', ?)");
            write.bind(1, stored);
            write.exec();
        }
        {
            Storage storage(cleanFolder.Path());
            EXPECT_EQ(Saves().TryLoad<Order>("order"), read) << stored.substr(0, 80);
            // The whole text is set aside even when part of it was read, so nothing that was
            // dropped is lost.
            EXPECT_THAT(Saves().ValuesSetAside(), ElementsAre("unreadable:order-1"));
            storage.Commit();
        }
        EXPECT_EQ(Stored(cleanFolder.Path(), "unreadable:order-1"), stored);
        EXPECT_EQ(Stored(cleanFolder.Path(), "order").has_value(), read.has_value()) << "what was read replaces it";
        // Opened again, it gives the same result with nothing set aside: the repair is done once,
        // not at each start.
        const Storage storage(cleanFolder.Path());
        EXPECT_EQ(Saves().TryLoad<Order>("order"), read);
        EXPECT_THAT(Saves().ValuesSetAside(), IsEmpty());
    }
}

TEST_F(Saving, TheLatestStorageOpenIsInUseUntilItCloses) {
    const ScratchFolder other;
    const auto write = [](Storage& storage, const char* value) {
        Saves().Save("written", std::string(value));
        storage.Commit();
    };
    // Held by pointer so that it can be closed before a storage opened after it.
    auto first = std::make_unique<Storage>(folder.Path());
    {
        Storage inner(other.Path());
        write(inner, "inner");
        EXPECT_EQ(DataFolder(), other.Path());
    }
    EXPECT_EQ(DataFolder(), folder.Path()) << "the storage opened before is in use again";
    write(*first, "first");

    const Storage later(other.Path());
    first.reset();
    EXPECT_EQ(DataFolder(), other.Path()) << "an earlier storage that closes leaves a later one open";
    // The folders hold different values, "first" and "inner", so this shows which file is in use
    // and not just which path is reported.
    EXPECT_EQ(Saves().Load<std::string>("written"), "inner");
}

TEST_F(Saving, AnEngineWithTheDefaultFolderOpensThePlayersAfterAnEngineOnAnother) {
    const ScratchFolder home;
    // Keeps the default folder inside a scratch one; otherwise the test would open the real saves
    // of whoever runs it.
    const EnvironmentVariable dataHome("XDG_DATA_HOME", home.Path().string());
    {
        const Engine earlier({.dataFolder = folder.Path(), .offscreen = true});
    }
    EXPECT_EQ(DataFolder(), home.Path() / "oncoming");
    const Engine next({.offscreen = true});
    EXPECT_EQ(DataFolder(), home.Path() / "oncoming");
    EXPECT_TRUE(std::filesystem::exists(home.Path() / "oncoming/save.db"));
}

TEST_F(Saving, AFolderThatCannotBeUsedIsNamed) {
    const Storage first(folder.Path());
    // The storage above is still open. Its hold on the folder must not hang on files that anyone
    // can delete.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(file);
    EXPECT_THAT([&] { Storage second(folder.Path()); }, ThrowsMessage<FatalError>(HasSubstr("another copy")))
        << "deleting a file lets no second copy in";
    WriteFile(folder.Path() / "file", "");
    EXPECT_THAT([&] { Storage inFile(folder.Path() / "file/saves"); },
                ThrowsMessage<FatalError>(HasSubstr("file/saves")));

    const ScratchFolder linked;
    for (const char* name : {"save.db", "preferences.db"}) {
        const std::filesystem::path link = linked.Path() / name;
        // A link whose target is missing must not pass for a missing save: a new file in its place
        // would cut the player off from the saves on the drive.
        std::filesystem::create_symlink("/nowhere/oncoming/save.db", link);
        EXPECT_THAT([&] { Storage unmounted(linked.Path()); }, ThrowsMessage<FatalError>(HasSubstr("/nowhere")))
            << name << " leads to a drive that is not mounted";
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << name << " is left as it is";
        std::filesystem::remove(link);
    }
}

TEST_F(Saving, AFullDiskIsNamedAtTheStart) {
    const std::filesystem::path disk = folder.Path() / "disk";
    std::filesystem::create_directory(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0) GTEST_SKIP() << "no small disk can be made here";
    // Writes files of 64 KB until one fails; four fill the 256 KB. The stream's own state ends the
    // loop.
    for (int i = 0; std::ofstream(disk / fmt::format("film-{}", i)) << std::string(64 << 10, 'f'); ++i) {
    }
    // First a folder that would have to be made on the full disk, then one that exists. These
    // checks do not leave the test when they fail, so the disk is unmounted either way.
    EXPECT_THAT([&] { Storage storage(disk / "oncoming"); }, ThrowsMessage<FatalError>(HasSubstr("the disk is full")));
    EXPECT_THAT([&] { Storage storage(disk); }, ThrowsMessage<FatalError>(HasSubstr("the disk is full")));
    umount(disk.c_str());
}

}  // namespace
}  // namespace oncoming
