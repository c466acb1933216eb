// Small files in the data folder, beside the save file.
#pragma once

#include "engine/base/files.h"
#include "engine/render/sprite.h"

namespace oncoming {
namespace Extensions {

[[nodiscard]] inline std::filesystem::path JsonFilePath(const std::string& name) {
    return DataFolder() / (name + ".json");
}

/// Throws when the file cannot be written.
template <class T>
void Save(const T& value, const std::string& name) {
    WriteFile(JsonFilePath(name), JsonText(ToJson(value)));
}

/// A missing file is first made from `value`. Throws when the file does not hold a `T`.
template <class T>
[[nodiscard]] T Load(const T& value, const std::string& name) {
    if (!std::filesystem::exists(JsonFilePath(name))) Save(value, name);
    return FromJson<T>(ParseJson(ReadFile(JsonFilePath(name))));
}

}  // namespace Extensions

/// A file that is missing, or is no PNG or JPEG, is logged and gives nothing.
namespace LoadSpriteFromFile {

[[nodiscard]] TexturePtr LoadTexture(const std::filesystem::path& filePath);
[[nodiscard]] Sprite LoadSprite(const std::filesystem::path& filePath, float pixelsPerUnit = 100);

}  // namespace LoadSpriteFromFile

/// Notes that go both to the log and to MyLogs.txt.
namespace TxtDebug {

void Log(const std::string& message);
void Clear();

}  // namespace TxtDebug
}  // namespace oncoming
