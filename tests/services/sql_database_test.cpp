/*
 * Lets twelve threads write to one database file, with some transactions made to fail, and then
 * opens the file afresh to compare its rows with what the writers were told.
 */
#include "services/backend/server/sql_database.h"

#include <thread>

#include <gmock/gmock.h>

#include "support/scratch_folder.h"

namespace oncoming {
namespace {

/// Writers that come at once share commits; each is told what became of its own work, and that is what lasts.
TEST(SqlDatabase, WritersAtOnceKeepWhatTheyWereToldAndAFailureUndoesOnlyItsOwnWork) {
    const ScratchFolder folder;
    const std::string path = (folder.Path() / "backend.db").string();
    constexpr int kWriters = 12;
    constexpr int kRounds = 30;
    std::vector<std::string> kept;
    std::mutex keeping;
    {
        // Declared before the writers, so that at the end of the block they are joined first and
        // the database closes after them. Later code can then read the kept names without the
        // lock.
        SqlDatabase database(path);
        const auto insert = [](SqlTransaction& sql, const std::string& name) {
            sql.Execute("INSERT INTO documents(collection, name, body) VALUES ('test', :1, 'x')", {name});
        };
        // Lasts throughout, so that every later insert of this name fails.
        database.Transact([&](SqlTransaction& sql) { insert(sql, "taken"); });
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < kWriters; ++writer) {
            writers.emplace_back([&, writer] {
                for (int round = 0; round < kRounds; ++round) {
                    const std::string name = fmt::format("{}-{}", writer, round);
                    try {
                        database.Transact([&](SqlTransaction& sql) {
                            insert(sql, name);
                            // Rounds go in threes: 0 succeeds, 1 throws an error of the test's
                            // own, 2 runs into the taken name. Both failures come after a good
                            // insert, which must be undone with them.
                            if (round % 3 == 1) throw std::invalid_argument("refused");
                            if (round % 3 == 2) insert(sql, "taken");
                        });
                        // Reached only when Transact has returned, which is the promise that the
                        // row lasts.
                        const std::scoped_lock lock(keeping);
                        kept.push_back(name);
                    } catch (const std::invalid_argument&) {
                        // The callback's own exception must come out of Transact with its type
                        // unchanged.
                        EXPECT_EQ(round % 3, 1);
                    } catch (const std::runtime_error& error) {
                        EXPECT_EQ(round % 3, 2);
                        EXPECT_THAT(error.what(), testing::StartsWith("SQL: "));
                    }
                }
            });
        }
    }
    kept.emplace_back("taken");
    std::vector<std::string> found;
    SqlDatabase(path).Read([&](SqlTransaction& sql) {
        for (const auto& [name, body] : sql.Pairs("SELECT name, body FROM documents WHERE collection = 'test'", {}))
            found.push_back(name);
    });
    // One round in three succeeds: 12 * 30 / 3 = 120 names, and "taken" makes 121.
    EXPECT_EQ(std::ssize(kept), 1 + kWriters * kRounds / 3);
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(kept));
}

}  // namespace
}  // namespace oncoming
