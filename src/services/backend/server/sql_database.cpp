#include "services/backend/server/sql_database.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

namespace oncoming {
namespace {

constexpr std::size_t kRemoteConnections = 8;
/// Readers of an SQLite file at once. One in memory is a database of its own on each connection.
constexpr std::size_t kFileConnections = 6;

constexpr std::array kSchema{
    "CREATE TABLE IF NOT EXISTS accounts(id TEXT PRIMARY KEY, email TEXT UNIQUE NOT NULL, password_hash TEXT NOT NULL,"
    " display_name TEXT NOT NULL DEFAULT '', attempts INTEGER NOT NULL DEFAULT 0, attempted_at BIGINT NOT NULL DEFAULT "
    "0)",
    "CREATE TABLE IF NOT EXISTS sessions(token_hash TEXT PRIMARY KEY, account TEXT NOT NULL, opened_at BIGINT NOT NULL "
    "DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions(account)",
    "CREATE TABLE IF NOT EXISTS documents(collection TEXT, name TEXT, body TEXT NOT NULL, PRIMARY KEY(collection, "
    "name))",
    "CREATE TABLE IF NOT EXISTS reports(received_at BIGINT NOT NULL, kind TEXT NOT NULL, body TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS reports_by_time ON reports(received_at)",
    "CREATE TABLE IF NOT EXISTS sign_in_attempts(email TEXT, address TEXT, failures INTEGER NOT NULL, last_at BIGINT "
    "NOT NULL, PRIMARY KEY(email, address))",
    "CREATE INDEX IF NOT EXISTS sign_in_attempts_by_time ON sign_in_attempts(last_at)",
};

void Prepare(soci::statement& statement, const char* text, const SqlTransaction::Parameters& parameters) {
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { statement.exchange(soci::use(value)); }, parameter);
    }
    statement.alloc();
    statement.prepare(text);
    statement.define_and_bind();
}

void OpenFile(soci::session& session, const std::string& path) {
    session.open(soci::sqlite3, fmt::format("db=\"{}\" timeout=10", path));
    session << "PRAGMA journal_mode = WAL";
    session << "PRAGMA synchronous = FULL";
}

}  // namespace

long long SqlTransaction::Execute(const char* text, const Parameters& parameters) {
    soci::statement statement(session_);
    Prepare(statement, text, parameters);
    statement.execute(true);
    return statement.get_affected_rows();
}

std::vector<std::pair<std::string, std::string>> SqlTransaction::Pairs(const char* query,
                                                                       const Parameters& parameters) {
    std::pair<std::string, std::string> row;
    soci::statement statement(session_);
    statement.exchange(soci::into(row.first));
    statement.exchange(soci::into(row.second));
    Prepare(statement, query, parameters);
    std::vector<std::pair<std::string, std::string>> rows;
    for (statement.execute(); statement.fetch();) rows.push_back(row);
    return rows;
}

SqlDatabase::SqlDatabase(const std::string& location)
    : remote_(location.starts_with("postgresql://") || location.starts_with("postgres://")) {
    const std::size_t size = remote_ ? kRemoteConnections : location == ":memory:" ? 1 : kFileConnections;
    pool_ = std::make_unique<soci::connection_pool>(size);
    try {
        for (std::size_t i = 0; i < size; ++i) {
            remote_ ? pool_->at(i).open(soci::postgresql, location) : OpenFile(pool_->at(i), location);
        }
    } catch (const soci::soci_error& error) {
        // The driver's message may quote the URL, password and all.
        throw std::runtime_error(remote_ ? "the PostgreSQL database cannot be opened" : error.get_error_message());
    }
    Transact([this](SqlTransaction& sql) {
        // Backends that start together would otherwise each try to create the tables.
        if (remote_) sql.Execute("SELECT pg_advisory_xact_lock(1)");
        if (remote_) sql.Execute("SET LOCAL client_min_messages = warning");
        for (const char* statement : kSchema) sql.Execute(statement);
    });
    try {
        Read([](SqlTransaction& sql) { sql.Execute("SELECT opened_at FROM sessions WHERE 1 = 0"); });
    } catch (const std::runtime_error&) {
        // Sessions from before they had an age start theirs now.
        Transact([](SqlTransaction& sql) {
            sql.Execute("ALTER TABLE sessions ADD COLUMN opened_at BIGINT NOT NULL DEFAULT 0");
            sql.Execute("UPDATE sessions SET opened_at = :1", {WallClockMs()});
        });
    }
}

SqlDatabase::~SqlDatabase() = default;

void SqlDatabase::Transact(const std::function<void(SqlTransaction&)>& work) {
    if (remote_) return Run(work);
    Queued queued{&work};
    std::unique_lock lock(queueMutex_);
    queue_.push_back(&queued);
    while (!queued.done) {
        if (committing_) {
            committed_.wait(lock);
            continue;
        }
        committing_ = true;
        const std::vector<Queued*> batch = std::exchange(queue_, {});
        lock.unlock();
        CommitTogether(batch);
        lock.lock();
        for (Queued* done : batch) done->done = true;
        committing_ = false;
        committed_.notify_all();
    }
    if (queued.failure) std::rethrow_exception(queued.failure);
}

void SqlDatabase::CommitTogether(const std::vector<Queued*>& batch) {
    try {
        soci::session session(*pool_);
        try {
            soci::transaction transaction(session);
            SqlTransaction sql(session);
            for (Queued* queued : batch) {
                sql.Execute("SAVEPOINT work");
                try {
                    (*queued->work)(sql);
                } catch (const soci::soci_error& error) {
                    queued->failure = std::make_exception_ptr(std::runtime_error("SQL: " + error.get_error_message()));
                } catch (...) {
                    queued->failure = std::current_exception();
                }
                if (queued->failure) sql.Execute("ROLLBACK TO work");
                sql.Execute("RELEASE work");
            }
            transaction.commit();
        } catch (const soci::soci_error& error) {
            throw std::runtime_error("SQL: " + error.get_error_message());
        }
    } catch (...) {
        // Nothing of the batch was kept.
        for (Queued* queued : batch) {
            if (!queued->failure) queued->failure = std::current_exception();
        }
    }
}

void SqlDatabase::Read(const std::function<void(SqlTransaction&)>& work) { Run(work); }

void SqlDatabase::Run(const std::function<void(SqlTransaction&)>& work) {
    soci::session session(*pool_);
    try {
        if (remote_ && !session.is_connected()) session.reconnect();
        soci::transaction transaction(session);
        SqlTransaction sql(session);
        work(sql);
        transaction.commit();
    } catch (const soci::soci_error& error) {
        // The full message lists the parameters.
        throw std::runtime_error("SQL: " + error.get_error_message());
    }
}

long long WallClockMs() { return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1); }

}  // namespace oncoming
