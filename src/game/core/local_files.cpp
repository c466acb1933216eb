/*
 * Loads pictures from disk as textures or sprites, and appends notes to a text file that is read
 * and rewritten whole for each message.
 */
#include "game/core/local_files.h"

#include "engine/base/log.h"

namespace oncoming {
namespace {

std::filesystem::path NotesPath() { return DataFolder() / "MyLogs.txt"; }

}  // namespace

TexturePtr LoadSpriteFromFile::LoadTexture(const std::filesystem::path& filePath) {
    try {
        return MakeTexture(Picture::Load(filePath), {.mipmaps = true, .readable = false});
    } catch (const std::exception& error) {
        Log::Error("LoadSpriteFromFile: cannot decode the image {}: {}", filePath.string(), error.what());
        return nullptr;
    }
}

Sprite LoadSpriteFromFile::LoadSprite(const std::filesystem::path& filePath, float pixelsPerUnit) {
    // After a failed load the sprite is still made, around a null texture.
    Sprite sprite(LoadTexture(filePath));
    sprite.pivot = {};
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

void TxtDebug::Log(const std::string& message) {
    oncoming::Log::Info("{}", message);
    const bool exists = std::filesystem::exists(NotesPath());
    // Notes "a" and "b" give "a------ ", a line break and "b". After `Clear` the file exists, so
    // the next note starts with the separator.
    WriteFile(NotesPath(), exists ? ReadFile(NotesPath()) + "------ \n" + message : message);
}

void TxtDebug::Clear() { WriteFile(NotesPath(), ""); }

}  // namespace oncoming
