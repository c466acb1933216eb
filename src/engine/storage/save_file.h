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
#include "engine/base/log.h"

namespace oncoming {

/// True when the disk that holds `folder` has no room left for a save's writes.
[[nodiscard]] bool DiskIsFull(const std::filesystem::path& folder);

/// Why the writes of a save file fail, while they do.
enum class WriteFailure {
    None,
    InputOutput,  ///< The disk is full, or the file is held elsewhere.
    Permission,   ///< The file or its folder may not be written.
    Other,
};

/// What a save file reads as a whole number: an integer of 64 signed bits or fewer, other than a flag.
template <class T>
concept SavedWhole = std::integral<T> && !std::same_as<T, bool> &&
                     (std::numeric_limits<T>::max() <= std::numeric_limits<std::int64_t>::max());

/// Reads see writes at once. The writes reach the disk together, at `Commit`, or not at all.
class SaveFile {
public:
    /// A file that is no save is moved aside and a new one begun. Any other failure is a `FatalError`, as is a link to
    /// a file that is not there (a drive not mounted), which is left as it is.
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
    /// what was read replaces it. Empty when nothing of it fits, or it is longer than `kLongestValue`. A whole number
    /// is read as `TryLoadWhole` reads it, within the range of `T`.
    template <class T>
    [[nodiscard]] std::optional<T> TryLoad(const std::string& key) {
        if constexpr (SavedWhole<T>) {
            return LoadWhole<T>(key, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), false);
        } else {
            return TryLoadAsWritten<T>(key);
        }
    }

    template <class T>
    [[nodiscard]] T Load(const std::string& key, T fallback = {}) {
        return TryLoad<T>(key).value_or(std::move(fallback));
    }

    /// A whole number from `lowest` to `highest`. One written as text ("503") is read as that number and written
    /// again as one. One outside the range is set aside, and the nearest end of the range takes its place.
    template <std::integral T>
    [[nodiscard]] std::optional<T> TryLoadWhole(const std::string& key, T lowest, T highest) {
        return LoadWhole(key, lowest, highest, true);
    }

    // What was found as the save was read back is told apart in three ways. What the rest of the save can mend is
    // mended and logged: nothing is lost, so the player is not told. What cannot be read, or reads but cannot be
    // right, is set aside and what was read takes its place; a value that the rest of the save shows was there and is
    // gone is noted as missing. The player is told of these two.

    /// Saves `value` and logs why it was mended.
    template <class T>
    void Mend(const std::string& key, const T& value, std::string_view why) {
        Log::Warning("The saved value \"{}\" is mended: {}", key, why);
        Save(key, value);
    }
    /// Moves a value that reads but cannot be right to a key of its own, and logs why. Never over an earlier one:
    /// the keys are numbered, as "unreadable:playerDollars-2".
    void SetAside(const std::string& key, const std::vector<std::string>& problems);
    /// Notes, once, a value that should be there and is not, and logs why it should.
    void NoteMissing(const std::string& key, std::string_view why);

    void DeleteKey(const std::string& key);

    /// One transaction for all that has changed. After a failure, which is logged, the next call tries it all again.
    bool Commit();

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    /// Where the file that was found damaged at the start was moved; empty when it could be read.
    [[nodiscard]] const std::filesystem::path& DamagedFileKeptAs() const { return damagedFileKeptAs_; }
    /// The keys under which values that could not be read whole were kept in this run, in the order they were found.
    [[nodiscard]] const std::vector<std::string>& ValuesSetAside() const { return valuesSetAside_; }
    /// The keys noted as missing in this run, in the order they were noted.
    [[nodiscard]] const std::vector<std::string>& ValuesMissing() const { return valuesMissing_; }
    /// True from a commit that failed until one succeeds: what has changed since is held in memory only.
    [[nodiscard]] bool WritesFailing() const { return failure_ != WriteFailure::None; }
    [[nodiscard]] WriteFailure WritesFailingFor() const { return failure_; }

private:
    struct Database;

    void Open(const std::filesystem::path& path);
    static void Create(const std::filesystem::path& path);
    void Put(const std::string& key, std::string text);
    template <class T>
    [[nodiscard]] std::optional<T> TryLoadAsWritten(const std::string& key) {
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

    /// Out of the range, it is set aside, and the nearest end of the range takes its place if `toNearest`.
    template <std::integral T>
    [[nodiscard]] std::optional<T> LoadWhole(const std::string& key, T lowest, T highest, bool toNearest) {
        const std::optional<Json> json = TryLoadAsWritten<Json>(key);
        if (!json) return std::nullopt;
        std::optional<std::int64_t> number = WholeNumberIn(*json);
        if (!number) return TryLoadAsWritten<T>(key);
        if (*number < lowest || *number > highest) {
            SetAside(key, {fmt::format("{} is not from {} to {}", *number, lowest, highest)});
            if (!toNearest) return std::nullopt;
            number = std::clamp<std::int64_t>(*number, lowest, highest);
            Save(key, *number);
        } else if (json->is_string()) {
            Mend(key, *number, fmt::format("the number {} was written as text", *number));
        }
        return static_cast<T>(*number);
    }

    /// The number that `json` is or spells out in full, if it is a whole one that fits.
    [[nodiscard]] static std::optional<std::int64_t> WholeNumberIn(const Json& json);

    std::filesystem::path path_;
    std::unique_ptr<Database> database_;
    std::map<std::string, std::string> values_;
    std::set<std::string> changed_;
    std::vector<std::string> valuesSetAside_;
    std::vector<std::string> valuesMissing_;
    std::filesystem::path damagedFileKeptAs_;
    WriteFailure failure_ = WriteFailure::None;
};

}  // namespace oncoming
