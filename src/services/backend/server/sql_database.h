// The backend's only state: an SQLite file or a PostgreSQL database, spoken to in the SQL that both understand.
#pragma once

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

/// Statements are fixed texts. Values reach them only as the parameters :1, :2 and so on, each used once.
class SqlTransaction {
public:
    using Parameters = std::vector<std::variant<std::string, long long>>;

    explicit SqlTransaction(soci::session& session) : session_(session) {}

    /// Gives the number of rows changed.
    long long Execute(const char* statement, const Parameters& parameters = {});
    /// For queries of two text columns.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> Pairs(const char* query,
                                                                         const Parameters& parameters);

private:
    soci::session& session_;
};

class SqlDatabase {
public:
    /// A "postgresql://" URL, or else the path of an SQLite file. Creates the tables that are missing.
    explicit SqlDatabase(const std::string& location);
    ~SqlDatabase();

    /// What `work` wrote is on disk when this returns, and undone if it throws. Any thread may call this.
    void Transact(const std::function<void(SqlTransaction&)>& work);
    /// For work that only reads: it runs beside other readers and beside a writer.
    void Read(const std::function<void(SqlTransaction&)>& work);

private:
    void Run(const std::function<void(SqlTransaction&)>& work);

    std::unique_ptr<soci::connection_pool> pool_;
    bool remote_;
    /// SQLite has room for one writer at a time, and one that waits for another fails at once.
    std::mutex writing_;
};

/// Milliseconds since 1970.
[[nodiscard]] long long WallClockMs();

}  // namespace oncoming
