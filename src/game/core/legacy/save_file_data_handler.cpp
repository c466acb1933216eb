/*
 * Holds each file as one shared JSON object in `cache_`, so a change made through one `File` is
 * seen by the others who hold it. Changes to values stay in memory until `SaveFile` writes the
 * whole object.
 */
#include "game/core/legacy/save_file_data_handler.h"

#include "engine/base/scheduler.h"
#include "engine/storage/cipher.h"

namespace oncoming {

SaveFileDataHandler::File SaveFileDataHandler::TryGetFile(const Path& filePath) {
    // Memory wins over the disk, so unsaved changes are seen, and a file changed on disk is not
    // read again until it is released.
    if (cache_.contains(filePath)) return cache_.at(filePath);
    return exists(filePath) ? LoadFile(filePath) : nullptr;
}

SaveFileDataHandler::File SaveFileDataHandler::LoadFile(const Path& filePath) {
    // The right side is evaluated first, so a file that cannot be read or parsed leaves no null
    // entry behind.
    return cache_[filePath] = std::make_shared<Json>(ParseJson(ReadFile(filePath)));
}

SaveFileDataHandler::File SaveFileDataHandler::TryGetOrCreateFile(const Path& filePath, bool storeFile) {
    const File file = std::make_shared<Json>(Json::object());
    if (storeFile) cache_[filePath] = file;
    return file;
}

// Throws for a path that is not in memory, so the file has to be loaded or stored there first.
void SaveFileDataHandler::SaveFile(const Path& filePath) { WriteFile(filePath, JsonText(*cache_.at(filePath))); }

void SaveFileDataHandler::SaveValues(const std::map<std::string, Json>& values, const Path& filePath) {
    // An existing file is loaded first, so its keys that are not in `values` survive the rewrite.
    const File file = FileExists(filePath) ? TryGetFile(filePath) : TryGetOrCreateFile(filePath, true);
    for (const auto& [key, value] : values) SaveValue(value, file, key);
    SaveFile(filePath);
}

void SaveFileDataHandler::DeleteValue(const Path& filePath, const std::string& key) {
    if (const File file = TryGetFile(filePath)) DeleteValue(file, key);
}

void SaveFileDataHandler::DeleteFile(const Path& filePath) {
    ReleaseFile(filePath);
    remove(filePath);
}

void SaveFileDataHandler::DeleteDirectory(const Path& directoryPath) {
    // The empty last part adds a separator, so that "cars" does not match "cars2". Normalizing
    // resolves ".." before the check.
    const Path folder = (BasePath() / directoryPath / "").lexically_normal();
    const auto isInside = [](const Path& path, const Path& outer) { return path.string().starts_with(outer.string()); };
    if (!isInside(folder, (BasePath() / "").lexically_normal()))
        throw std::invalid_argument("the folder lies outside the saved files");
    // What stayed in memory would come back with the next save.
    std::erase_if(cache_, [&](const auto& entry) { return isInside(entry.first.lexically_normal(), folder); });
    remove_all(folder);
}

Task<> SaveFileDataHandler::ReCipherAllFiles(EncryptionData oldData, EncryptionData newData) {
    if (!exists(BasePath())) co_return;
    // The list is completed before any file is rewritten, so the walk through the folder is not
    // disturbed by the writes or by the frames between them.
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BasePath())) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    for (const Path& file : files) {
        std::string bytes = ReadFile(file);
        if (oldData.encrypt && !bytes.empty()) bytes = Decrypt(bytes, oldData.key);
        if (bytes.empty()) continue;
        WriteFile(file, newData.encrypt ? Encrypt(bytes, newData.key) : bytes);
        co_await NextFrame();
    }
}

}  // namespace oncoming
