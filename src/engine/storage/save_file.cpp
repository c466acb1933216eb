/*
 * Keeps a map of texts in memory over an SQLite table. Opening reads every row into the map; from
 * then on reads and edits touch the map alone, and each edit notes its key as changed. Commit
 * writes the noted keys in one transaction and forgets them only once that has succeeded. A file
 * that turns out not to be a save is renamed and a new one begun, while other trouble at the start
 * ends in a FatalError.
 */
#include "engine/storage/save_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include "engine/base/failure.h"
#include "engine/base/log.h"

namespace oncoming {
namespace {

namespace fs = std::filesystem;

/// The file is there and readable, but what it holds is not a save.
bool IsDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

// An error may say outright that the disk is full, as a database error or a system one; failing
// that, the room left in the folder decides.
bool IsDiskFull(const std::exception& error, const fs::path& folder) {
    const auto* database = dynamic_cast<const SQLite::Exception*>(&error);
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    return (database && database->getErrorCode() == SQLITE_FULL) ||
           (system && system->code() == std::errc::no_space_on_device) || DiskIsFull(folder);
}

WriteFailure FailureOf(const SQLite::Exception& error, const fs::path& folder) {
    // The low byte is the primary result code, which an extended code carries too:
    // SQLITE_IOERR_WRITE is 778, and 778 & 0xff is 10, SQLITE_IOERR.
    switch (error.getErrorCode() & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_CANTOPEN:
            return WriteFailure::Permission;
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return WriteFailure::InputOutput;
        default:
            return IsDiskFull(error, folder) ? WriteFailure::InputOutput : WriteFailure::Other;
    }
}

/// `STEM-1`, `STEM-2` and so on: the first that is not `taken`, so that nothing kept aside is overwritten.
template <class Taken>
std::string FirstFreeName(std::string_view stem, const Taken& taken) {
    // With "a-1" and "a-2" taken, the result is "a-3".
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}-{}", stem, number);
        if (!taken(name)) return name;
    }
}

/// With its journal, to the first free name.
fs::path MoveAside(const fs::path& path) {
    const fs::path aside =
        FirstFreeName(path.string() + ".damaged", [](const std::string& name) { return fs::exists(name); });
    // The file itself goes last. If the moves break off early it is still at its old path, and a
    // later pass picks the same number, because only the name without a suffix is tested.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside.string() + suffix);
    }
    return aside;
}

}  // namespace

bool DiskIsFull(const fs::path& folder) {
    // A failed write that left less than this was for want of room, whatever the system called it.
    constexpr std::uintmax_t kRoomForWrites = 256 << 10;
    // When the room cannot be measured, the disk does not count as full.
    std::error_code unknown;
    const fs::space_info space = fs::space(folder, unknown);
    return !unknown && space.available < kRoomForWrites;
}

// A type of its own lets the header declare it without including SQLiteCpp.
struct SaveFile::Database : SQLite::Database {
    using SQLite::Database::Database;
};

SaveFile::SaveFile(const fs::path& path) : path_(path) {
    if (fs::is_symlink(path) && !fs::exists(path)) {
        // Most likely a drive that is not mounted: a new save in its place would hide the player's own.
        throw FatalError(fmt::format("cannot open the save file {}: it leads to {}, which is not there", path.string(),
                                     fs::read_symlink(path).string()));
    }
    try {
        try {
            Open(path);
        } catch (const SQLite::Exception& error) {
            // The outer handler catches this and turns it into a FatalError, as it does for a
            // failure of the move or of the second Open.
            if (!IsDamage(error)) throw;
            // The connection is closed before its files are renamed, and rows read before the
            // damage showed are dropped, so that the new save starts empty.
            database_.reset();
            values_.clear();
            damagedFileKeptAs_ = MoveAside(path);
            Log::Error("{} is damaged ({}); it is kept as {} and a new save begins", path.string(), error.what(),
                       damagedFileKeptAs_.string());
            Open(path);
        }
    } catch (const std::exception& error) {
        throw FatalError(fmt::format("cannot open the save file {}: {}", path.string(),
                                     IsDiskFull(error, path.parent_path()) ? "the disk is full" : error.what()));
    }
}

// Defined here, where Database is complete, as the unique_ptr needs to delete it.
SaveFile::~SaveFile() = default;

void SaveFile::Open(const fs::path& path) {
    if (!fs::exists(path)) Create(path);
    database_ = std::make_unique<Database>(path.string(), SQLite::OPEN_READWRITE);
    // Read before anything is written, so that a damaged file is set aside exactly as it was found.
    if (!database_->tableExists("entries")) throw SQLite::Exception("it holds no saved values", SQLITE_NOTADB);
    SQLite::Statement rows(*database_, "SELECT key, value FROM entries");
    while (rows.executeStep()) values_[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
    // This setting belongs to the connection and is made at each opening, whereas the write-ahead
    // mode set in Create stays with the file.
    database_->exec("PRAGMA synchronous = NORMAL");
}

void SaveFile::Create(const fs::path& path) {
    // Made whole under another name, so that a kill leaves either no save or one with its table, which an empty
    // file is not.
    const std::string fresh = path.string() + ".new";
    // Clears what an interrupted attempt may have left, since CREATE TABLE would fail on a file
    // that has the table already.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) fs::remove(fresh + suffix);
    {
        // The connection closes at the end of this block, which folds the log into the file, so
        // the rename below has one complete file to move.
        SQLite::Database database(fresh, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        database.exec("CREATE TABLE entries(key TEXT PRIMARY KEY, value TEXT)");
        // With a write-ahead log a commit survives a kill without waiting for the disk, so it never stalls a frame.
        database.exec("PRAGMA journal_mode = WAL");
    }
    fs::rename(fresh, path);
}

std::vector<std::string> SaveFile::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

// A new key is noted as changed even when its text is empty; a known key with the same text costs
// no write.
void SaveFile::Put(const std::string& key, std::string text) {
    const auto [stored, added] = values_.try_emplace(key);
    if (!added && stored->second == text) return;
    stored->second = std::move(text);
    changed_.insert(key);
}

std::optional<std::int64_t> SaveFile::WholeNumberIn(const Json& json) {
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        std::int64_t number = 0;
        // The whole text must be used up: "503" gives 503, while "503 " and "5x" give nothing.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional(number)
                                                                                         : std::nullopt;
    }
    if (!json.is_number()) return std::nullopt;
    try {
        return FromJson<std::int64_t>(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void SaveFile::DeleteKey(const std::string& key) {
    // Commit finds the key noted but absent from the map, and deletes its row.
    if (values_.erase(key) > 0) changed_.insert(key);
}

void SaveFile::SetAside(const std::string& key, const std::vector<std::string>& problems) {
    const std::string aside =
        FirstFreeName("unreadable:" + key, [&](const std::string& name) { return values_.contains(name); });
    Log::Error("The saved value \"{}\" cannot be read whole ({}); it is kept as \"{}\"", key, fmt::join(problems, "; "),
               aside);
    // The copy is made before the key is deleted, and both changes reach the disk in the same
    // commit. The key must exist, or at() throws.
    Put(aside, values_.at(key));
    DeleteKey(key);
    valuesSetAside_.push_back(aside);
}

void SaveFile::NoteMissing(const std::string& key, std::string_view why) {
    if (std::ranges::count(valuesMissing_, key) > 0) return;
    Log::Error("The saved value \"{}\" is missing: {}", key, why);
    valuesMissing_.push_back(key);
}

bool SaveFile::Commit() {
    if (changed_.empty()) return true;
    try {
        // An exception before commit() destroys the transaction, which rolls it back, so the table
        // never holds half of the changes.
        SQLite::Transaction transaction(*database_);
        for (const std::string& key : changed_) {
            const auto value = values_.find(key);
            // The map as it is now decides between writing and deleting, so several edits of one
            // key end in a single statement.
            const bool kept = value != values_.end();
            SQLite::Statement write(*database_, kept ? "INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)"
                                                     : "DELETE FROM entries WHERE key = ?");
            write.bind(1, key);
            if (kept) write.bind(2, value->second);
            write.exec();
        }
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        // The reason is updated at each failure, but only the first in a row is logged, however
        // often the commit is tried again.
        if (std::exchange(failure_, FailureOf(error, path_.parent_path())) == WriteFailure::None) {
            Log::Error("Cannot write {}: {}. The game keeps trying", database_->getFilename(), error.what());
        }
        return false;
    }
    if (std::exchange(failure_, WriteFailure::None) != WriteFailure::None) {
        Log::Info("{} is written again", database_->getFilename());
    }
    // Reached only after success; after a failure the keys stay noted for the next call.
    changed_.clear();
    return true;
}

}  // namespace oncoming
