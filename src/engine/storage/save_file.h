// The device's save file: typed values under text keys.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/base/json.h"

namespace oncoming {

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

    /// Empty for a missing key, and for a value that does not fit `T`, which is logged and kept under another key.
    template <class T>
    [[nodiscard]] std::optional<T> TryLoad(const std::string& key) {
        const auto found = values_.find(key);
        if (found == values_.end()) return std::nullopt;
        try {
            return FromJson<T>(ParseJson(found->second));
        } catch (const JsonError& error) {
            SetAside(key, error.what());
            return std::nullopt;
        }
    }

    template <class T>
    [[nodiscard]] T Load(const std::string& key, T fallback = {}) {
        return TryLoad<T>(key).value_or(std::move(fallback));
    }

    void DeleteKey(const std::string& key);

    /// One transaction for all that has changed. After a failure, which is logged, the next call tries it all again.
    bool Commit();

    /// Where the file that was found damaged at the start was moved; empty when it could be read.
    [[nodiscard]] const std::filesystem::path& DamagedFileKeptAs() const { return damagedFileKeptAs_; }
    /// True from a commit that failed until one succeeds: what has changed since is held in memory only.
    [[nodiscard]] bool WritesFailing() const { return failing_; }

private:
    struct Database;

    void Open(const std::filesystem::path& path);
    void Put(const std::string& key, std::string text);
    void SetAside(const std::string& key, std::string_view problem);

    std::unique_ptr<Database> database_;
    std::map<std::string, std::string> values_;
    std::set<std::string> changed_;
    std::filesystem::path damagedFileKeptAs_;
    bool failing_ = false;
};

}  // namespace oncoming
