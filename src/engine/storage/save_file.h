// The device's save file: typed values under text keys.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace oncoming {

/// True when the disk that holds `folder` has no room left for a save's writes.
[[nodiscard]] bool DiskIsFull(const std::filesystem::path& folder);

/// Reads see writes at once. The writes reach the disk together, at `Commit`, or not at all.
class SaveFile {
public:
    /// A file that is no save is moved aside and a new one begun. Any other failure is a `FatalError`.
    explicit SaveFile(const std::filesystem::path& path);
    ~SaveFile();

    [[nodiscard]] bool KeyExists(const std::string& key) const { return values_.contains(key); }
    [[nodiscard]] std::vector<std::string> Keys() const;

    template <class T>
    void Save(const std::string& key, const T& value) {
        Put(key, JsonText(ToJson(value)));
    }

    /// Of any value, in bytes: far more than the game writes, and little enough to read without a pause.
    static constexpr std::size_t kLongestValue = 4 << 20;

    /// Empty for a missing key. A value that does not fit `T` is read as far as it fits (a list without the entries
    /// that do not, a record without such fields), and its text as found is kept under a key of its own and logged;
    /// what was read replaces it. Empty when nothing of it fits, or it is longer than `kLongestValue`.
    template <class T>
    [[nodiscard]] std::optional<T> TryLoad(const std::string& key) {
        const auto found = values_.find(key);
        if (found == values_.end()) return std::nullopt;
        if (found->second.size() > kLongestValue) {
            SetAside(key, {fmt::format("it is {} bytes long", found->second.size())});
            return std::nullopt;
        }
        std::optional<Json> json;
        try {
            json = ParseJson(found->second);
            return FromJson<T>(*json);
        } catch (const JsonError& error) {
            std::vector<std::string> losses{error.what()};
            std::optional<T> kept;
            if (json) {
                try {
                    kept = SalvageFromJson<T>(*json, losses);
                } catch (const JsonError&) {  // Nothing of it fits: the first problem says why.
                }
            }
            SetAside(key, losses);
            if (kept) Save(key, *kept);
            return kept;
        }
    }

    template <class T>
    [[nodiscard]] T Load(const std::string& key, T fallback = {}) {
        return TryLoad<T>(key).value_or(std::move(fallback));
    }

    void DeleteKey(const std::string& key);
    /// Moves a value that reads but cannot be right to a key of its own, and logs why. Never over an earlier one:
    /// the keys are numbered, as "unreadable:playerDollars-2".
    void SetAside(const std::string& key, const std::vector<std::string>& problems);

    /// One transaction for all that has changed. After a failure, which is logged, the next call tries it all again.
    bool Commit();

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    /// Where the file that was found damaged at the start was moved; empty when it could be read.
    [[nodiscard]] const std::filesystem::path& DamagedFileKeptAs() const { return damagedFileKeptAs_; }
    /// The keys under which values that could not be read whole were kept in this run, in the order they were found.
    [[nodiscard]] const std::vector<std::string>& ValuesSetAside() const { return valuesSetAside_; }
    /// True from a commit that failed until one succeeds: what has changed since is held in memory only.
    [[nodiscard]] bool WritesFailing() const { return failing_; }

private:
    struct Database;

    void Open(const std::filesystem::path& path);
    static void Create(const std::filesystem::path& path);
    void Put(const std::string& key, std::string text);

    std::filesystem::path path_;
    std::unique_ptr<Database> database_;
    std::map<std::string, std::string> values_;
    std::set<std::string> changed_;
    std::vector<std::string> valuesSetAside_;
    std::filesystem::path damagedFileKeptAs_;
    bool failing_ = false;
};

}  // namespace oncoming
