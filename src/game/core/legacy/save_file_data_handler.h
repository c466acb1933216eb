// Typed values in several named files of a folder of their own, kept in memory until they are saved.
#pragma once

#include <map>

#include "engine/base/files.h"
#include "engine/base/run.h"
#include "engine/base/task.h"

namespace oncoming {

struct EncryptionData {
    std::string key;
    bool encrypt = false;
};

/// A file that cannot be read, or a wrong key, throws.
class SaveFileDataHandler {
public:
    using Path = std::filesystem::path;
    /// The values of one file, by key.
    using File = std::shared_ptr<Json>;

    /// Read by nothing.
    static inline PerRun<std::string> path;

    [[nodiscard]] static Path BasePath() { return DataFolder() / "files"; }
    [[nodiscard]] static Path FullPath(const Path& filePath) { return filePath; }
    /// Three characters of the device's id and a fixed one.
    [[nodiscard]] static std::string DefaultKey(const std::string& deviceId) { return deviceId.substr(0, 3) + "k"; }
    static void Initialize() { std::filesystem::create_directories(BasePath()); }

    /// From memory, else from the disk; null when it exists nowhere.
    [[nodiscard]] static File TryGetFile(const Path& filePath);
    static File LoadFile(const Path& filePath);
    [[nodiscard]] static bool FileExists(const Path& filePath) { return cache_.contains(filePath) || exists(filePath); }
    /// Always a new, empty file. With `storeFile` it takes the path's place in memory, and so can be saved.
    static File TryGetOrCreateFile(const Path& filePath, bool storeFile);
    static void SaveFile(const Path& filePath);
    static void ReleaseFile(const Path& filePath) { cache_.erase(filePath); }

    template <class T>
    static void SaveValue(const T& value, const File& file, const std::string& key) {
        (*file)[key] = ToJson(value);
    }

    /// Straight to the disk.
    template <class T>
    static void SaveValue(const T& value, const Path& filePath, const std::string& key) {
        SaveValues({{key, ToJson(value)}}, filePath);
    }

    static void SaveValues(const std::map<std::string, Json>& values, const Path& filePath);

    template <class T>
    [[nodiscard]] static T GetValue(const File& file, const std::string& key) {
        return FromJson<T>(file->at(key));
    }

    /// The type's default when there is no such file.
    template <class T>
    [[nodiscard]] static T GetValue(const Path& filePath, const std::string& key) {
        const File file = TryGetFile(filePath);
        return file ? GetValue<T>(file, key) : T{};
    }

    static void DeleteValue(const File& file, const std::string& key) { file->erase(key); }
    static void DeleteValue(const Path& filePath, const std::string& key);
    static void DeleteFile(const Path& filePath);
    /// A folder below `BasePath`.
    static void DeleteDirectory(const Path& directoryPath);
    static void DeleteAll() { DeleteDirectory({}); }

    /// The files share no key of their own to forget, so this does nothing.
    static void ResetCombinedKey() {}
    /// One file a frame. Empty files are left as they are.
    static Task<> ReCipherAllFiles(EncryptionData oldData, EncryptionData newData);
    /// Signing in needs no other key, so this changes nothing.
    static Task<> ReCipherToAuthorized() { co_return; }

private:
    static inline PerRun<std::map<Path, File>> cache_;
};

struct SaveFileAuthorizationHandler {
    static Task<> OnFirstSignIn() { return SaveFileDataHandler::ReCipherToAuthorized(); }
    static void OnSignOut() { SaveFileDataHandler::DeleteAll(); }
};

}  // namespace oncoming
