/*
 * Runs fixed SQL texts in transactions over a pool of soci sessions, against PostgreSQL or SQLite.
 * Work receives a SqlTransaction, whose calls go through soci statements on PostgreSQL and through
 * the connection's own kept statements on SQLite. Reads, and all work on PostgreSQL, lease a
 * connection and commit by themselves. SQLite writes queue up instead, and a caller that finds no
 * commit under way writes the whole queue in one transaction while the rest wait. The constructor
 * opens every connection, then creates the tables and upgrades an old sessions table.
 */
#include "services/backend/server/sql_database.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

namespace oncoming {
namespace {

// All of it runs at every start, so each statement must do nothing when its table or index exists.
// A column added to a table here therefore does not reach an existing database; it needs a step of
// its own, as opened_at has in the constructor. An index comes after its table.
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
    "CREATE TABLE IF NOT EXISTS allowances(kind TEXT NOT NULL, address TEXT NOT NULL, spent_at BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS allowances_by_address ON allowances(kind, address, spent_at)",
    "CREATE INDEX IF NOT EXISTS allowances_by_time ON allowances(spent_at)",
};

// Matches values to placeholders by position. soci keeps references to them, so the parameters
// must outlive the statement's execution. A query's into targets must be exchanged before this
// call, since define_and_bind fixes what takes part.
void Prepare(soci::statement& statement, const char* text, const SqlTransaction::Parameters& parameters) {
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { statement.exchange(soci::use(value)); }, parameter);
    }
    statement.alloc();
    statement.prepare(text);
    statement.define_and_bind();
}

void OpenFile(soci::session& session, const std::string& path) {
    // SQLite counts the memory it holds under one lock that every connection's every allocation takes; nothing
    // here reads the count. Only a process that has not yet used SQLite can turn it off.
    static const bool uncounted = sqlite_api::sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)uncounted;
    session.open(soci::sqlite3, fmt::format("db=\"{}\" timeout=10", path));
    session << "PRAGMA journal_mode = WAL";
    // FULL syncs the log at each commit, where NORMAL could lose the latest ones in a power cut.
    // The setting is not stored in the file, so each connection makes it.
    session << "PRAGMA synchronous = FULL";
}

/// The driver's library does not export its backend's type for the sanitizer to check the cast against.
__attribute__((no_sanitize("vptr"))) sqlite_api::sqlite3* Handle(soci::session& session) {
    return static_cast<soci::sqlite3_session_backend*>(session.get_backend())->conn_;
}

std::runtime_error Failure(const std::string& message) { return std::runtime_error("SQL: " + message); }

}  // namespace

/// Parsing a statement costs several times what running it does, so each connection keeps its statements.
class SqliteStatements {
public:
    explicit SqliteStatements(sqlite_api::sqlite3* connection) : connection_(connection) {}
    SqliteStatements(const SqliteStatements&) = delete;
    SqliteStatements& operator=(const SqliteStatements&) = delete;
    ~SqliteStatements() {
        for (const auto& [text, kept] : prepared_) sqlite_api::sqlite3_finalize(kept.statement);
    }

    /// Runs `text` with `parameters`, handing each row to `row`. Its rows changed.
    long long Run(const char* text, const SqlTransaction::Parameters& parameters,
                  const std::function<void(sqlite_api::sqlite3_stmt*)>& row) {
        const auto& [statement, places] = Prepared(text);
        // Done with or not, it must not hold the transaction open.
        const std::unique_ptr<sqlite_api::sqlite3_stmt, void (*)(sqlite_api::sqlite3_stmt*)> reset(
            statement, [](sqlite_api::sqlite3_stmt* used) {
                sqlite_api::sqlite3_reset(used);
                // The strings were bound without a copy, so the bindings must go before the
                // caller's parameters do.
                sqlite_api::sqlite3_clear_bindings(used);
            });
        if (parameters.size() > places.size()) throw Failure("the statement has fewer parameters");
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const int place = places[i];
            const int bound = std::visit(
                [&]<class Value>(const Value& value) {
                    if constexpr (std::is_same_v<Value, std::string>) {
                        return sqlite_api::sqlite3_bind_text(statement, place, value.data(),
                                                             static_cast<int>(value.size()), SQLITE_STATIC);
                    } else {
                        return sqlite_api::sqlite3_bind_int64(statement, place, value);
                    }
                },
                parameters[i]);
            if (bound != SQLITE_OK) throw Failure(sqlite_api::sqlite3_errmsg(connection_));
        }
        for (;;) {
            const int stepped = sqlite_api::sqlite3_step(statement);
            // sqlite3_changes tells of the connection's latest INSERT, UPDATE or DELETE, so the
            // number means nothing after a SELECT or a CREATE.
            if (stepped == SQLITE_DONE) return sqlite_api::sqlite3_changes(connection_);
            if (stepped != SQLITE_ROW) throw Failure(sqlite_api::sqlite3_errmsg(connection_));
            row(statement);
        }
    }

private:
    struct Kept {
        sqlite_api::sqlite3_stmt* statement;
        std::vector<int> places;  ///< Of :1, :2 and so on.
    };

    // Looks the text up by content, not by address, and keeps one statement for each distinct
    // text. The reference stays good while more are added, because map nodes do not move.
    const Kept& Prepared(const char* text) {
        const auto known = prepared_.find(std::string_view(text));
        if (known != prepared_.end()) return known->second;
        sqlite_api::sqlite3_stmt* statement = nullptr;
        if (sqlite_api::sqlite3_prepare_v3(connection_, text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
            SQLITE_OK) {
            throw Failure(sqlite_api::sqlite3_errmsg(connection_));
        }
        std::vector<int> places;
        // SQLite numbers named parameters in the order they first appear. In a text with :2 before
        // :1, :2 has index 1 and :1 has index 2, so places is {2, 1} and Run binds its first value
        // at index 2.
        for (int number = 1; number <= sqlite_api::sqlite3_bind_parameter_count(statement); ++number) {
            places.push_back(sqlite_api::sqlite3_bind_parameter_index(statement, fmt::format(":{}", number).c_str()));
        }
        return prepared_.emplace(text, Kept{statement, std::move(places)}).first->second;
    }

    sqlite_api::sqlite3* connection_;
    std::map<std::string, Kept, std::less<>> prepared_;
};

/// One of the pool's connections, for as long as it lives.
class SqlDatabase::Lease {
public:
    explicit Lease(SqlDatabase& database) : database_(database), place_(database.pool_->lease()) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { database_.pool_->give_back(place_); }

    [[nodiscard]] soci::session& Session() const { return database_.pool_->at(place_); }
    [[nodiscard]] SqlTransaction Transaction() const {
        // statements_ was filled in pool order, so one place finds both a session and the
        // statements prepared on it. Another connection's statements would run outside this
        // session's transaction.
        return SqlTransaction(Session(), database_.remote_ ? nullptr : database_.statements_.at(place_).get());
    }

private:
    SqlDatabase& database_;
    std::size_t place_;
};

long long SqlTransaction::Execute(const char* text, const Parameters& parameters) {
    if (sqlite_) return sqlite_->Run(text, parameters, [](sqlite_api::sqlite3_stmt*) {});
    soci::statement statement(session_);
    Prepare(statement, text, parameters);
    statement.execute(true);
    return statement.get_affected_rows();
}

std::vector<std::pair<std::string, std::string>> SqlTransaction::Pairs(const char* query,
                                                                       const Parameters& parameters) {
    std::vector<std::pair<std::string, std::string>> rows;
    if (sqlite_) {
        sqlite_->Run(query, parameters, [&](sqlite_api::sqlite3_stmt* statement) {
            const auto column = [&](int index) {
                // The text is asked for before the length, since the conversion to text may change
                // the byte count.
                const auto* text = sqlite_api::sqlite3_column_text(statement, index);
                if (text == nullptr) throw Failure("a value is null");
                return std::string(reinterpret_cast<const char*>(text),
                                   static_cast<std::size_t>(sqlite_api::sqlite3_column_bytes(statement, index)));
            };
            rows.emplace_back(column(0), column(1));
        });
        return rows;
    }
    std::pair<std::string, std::string> row;
    soci::statement statement(session_);
    statement.exchange(soci::into(row.first));
    statement.exchange(soci::into(row.second));
    Prepare(statement, query, parameters);
    // Plain execute() fetches no row, so the loop's first fetch gets the first one; execute(true)
    // would already have taken it. Each fetch overwrites row, hence the copy.
    for (statement.execute(); statement.fetch();) rows.push_back(row);
    return rows;
}

SqlDatabase::SqlDatabase(const std::string& location, std::size_t connections)
    : remote_(location.starts_with("postgresql://") || location.starts_with("postgres://")) {
    // One in memory is a database of its own on each connection.
    const std::size_t size = location == ":memory:" ? 1 : std::max<std::size_t>(connections, 1);
    pool_ = std::make_unique<soci::connection_pool>(size);
    try {
        for (std::size_t i = 0; i < size; ++i) {
            if (remote_) {
                pool_->at(i).open(soci::postgresql, location);
                continue;
            }
            OpenFile(pool_->at(i), location);
            statements_.push_back(std::make_unique<SqliteStatements>(Handle(pool_->at(i))));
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
        // Selects no rows, but fails if the column is missing. It has a transaction of its own
        // because PostgreSQL refuses further statements in one where a statement failed.
        Read([](SqlTransaction& sql) { sql.Execute("SELECT opened_at FROM sessions WHERE 1 = 0"); });
    } catch (const std::runtime_error&) {
        // Sessions from before they had an age start theirs now.
        Transact([](SqlTransaction& sql) {
            sql.Execute("ALTER TABLE sessions ADD COLUMN opened_at BIGINT NOT NULL DEFAULT 0");
            // In one transaction with the ALTER: were the two split by a crash, the rows would
            // stay at 0 and the probe above would no longer notice.
            sql.Execute("UPDATE sessions SET opened_at = :1", {WallClockMs()});
        });
    }
}

SqlDatabase::~SqlDatabase() = default;

// On SQLite, work must not call Transact again: the inner call would wait for a commit that cannot
// end before it returns.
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
        // The caller's own entry is in this batch, since nobody else took it, so one pass ends its
        // loop. If B and C queue while A commits, the first to wake, say B, writes both and C
        // finds itself done.
        const std::vector<Queued*> batch = std::exchange(queue_, {});
        lock.unlock();
        CommitTogether(batch);
        lock.lock();
        // Set under the lock, after the failures were written, so a waiter that sees done also
        // sees its failure. Once the lock is released, the entry, which is on its caller's stack,
        // may be gone.
        for (Queued* done : batch) done->done = true;
        committing_ = false;
        committed_.notify_all();
    }
    if (queued.failure) std::rethrow_exception(queued.failure);
}

// Passes each error to the callers it concerns and throws none itself, since Transact must get
// back to clear committing_. If the second of three works throws, the first and third are still
// committed.
void SqlDatabase::CommitTogether(const std::vector<Queued*>& batch) {
    try {
        const Lease lease(*this);
        try {
            soci::transaction transaction(lease.Session());
            SqlTransaction sql = lease.Transaction();
            for (Queued* queued : batch) {
                sql.Execute("SAVEPOINT work");
                try {
                    (*queued->work)(sql);
                } catch (...) {
                    queued->failure = std::current_exception();
                }
                if (queued->failure) sql.Execute("ROLLBACK TO work");
                // ROLLBACK TO undoes the work but leaves the savepoint open, so it is released on
                // both paths.
                sql.Execute("RELEASE work");
            }
            transaction.commit();
        } catch (const soci::soci_error& error) {
            throw Failure(error.get_error_message());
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
    const Lease lease(*this);
    try {
        // A PostgreSQL connection may have dropped while idle. It is checked only before the work,
        // which therefore never runs twice.
        if (remote_ && !lease.Session().is_connected()) lease.Session().reconnect();
        // Declared after the lease, so if work throws, the rollback happens before the connection
        // goes back to the pool.
        soci::transaction transaction(lease.Session());
        SqlTransaction sql = lease.Transaction();
        work(sql);
        transaction.commit();
    } catch (const soci::soci_error& error) {
        // The full message lists the parameters.
        throw Failure(error.get_error_message());
    }
}

// The wall clock can be set back, so a later call may give a smaller number.
long long WallClockMs() { return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1); }

}  // namespace oncoming
