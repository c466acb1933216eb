// The backend's only state: an SQLite file or a PostgreSQL database, spoken to in the SQL that both understand.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace soci {
class connection_pool;
class session;
}  // namespace soci

namespace oncoming {

class SqliteStatements;

/// Statements are fixed texts. Values reach them only as the parameters :1, :2 and so on, each used once.
class SqlTransaction {
public:
    using Parameters = std::vector<std::variant<std::string, long long>>;

    /// On SQLite, `statements` are the connection's own, prepared once each.
    SqlTransaction(soci::session& session, SqliteStatements* statements) : session_(session), sqlite_(statements) {}

    /// Gives the number of rows changed.
    long long Execute(const char* statement, const Parameters& parameters = {});
    /// For queries of two text columns.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> Pairs(const char* query,
                                                                         const Parameters& parameters);

private:
    soci::session& session_;
    SqliteStatements* sqlite_;
};

class SqlDatabase {
public:
    /// A "postgresql://" URL, or else the path of an SQLite file. Creates the tables that are missing. As many as
    /// `connections` callers may use it at once; more wait for one of them.
    explicit SqlDatabase(const std::string& location, std::size_t connections = 8);
    ~SqlDatabase();

    /// What `work` wrote is on disk when this returns, and undone if it throws. Any thread may call this. On SQLite,
    /// the work of the callers that come while one commit is written goes into the next, which one sync makes lasting
    /// for all of them; each caller's work is undone alone if it throws.
    void Transact(const std::function<void(SqlTransaction&)>& work);
    /// For work that only reads: it runs beside other readers and beside a writer.
    void Read(const std::function<void(SqlTransaction&)>& work);

private:
    struct Queued {
        const std::function<void(SqlTransaction&)>* work;
        std::exception_ptr failure;  ///< Read once `done`.
        bool done = false;           ///< Under `queueMutex_`.
    };

    class Lease;

    void Run(const std::function<void(SqlTransaction&)>& work);
    /// In one transaction, each in a savepoint of its own.
    void CommitTogether(const std::vector<Queued*>& batch);

    std::unique_ptr<soci::connection_pool> pool_;
    bool remote_;
    /// Of each pooled SQLite connection, at its place in the pool; finalized before the pool closes them.
    std::vector<std::unique_ptr<SqliteStatements>> statements_;
    /// SQLite has room for one writer at a time, and one that waits for another fails at once: the first caller to
    /// find no commit under way writes what has queued.
    std::mutex queueMutex_;
    std::condition_variable committed_;
    std::vector<Queued*> queue_;
    bool committing_ = false;
};

/// Milliseconds since 1970.
[[nodiscard]] long long WallClockMs();

}  // namespace oncoming
