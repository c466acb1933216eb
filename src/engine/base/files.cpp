/*
 * Reads and writes whole files through C streams and works out where the game's folders lie. A
 * failed read or write becomes a `std::system_error` carrying errno, which `ReadAsset` turns into
 * a `FatalError`. The player's folder is shared state: `SetDataFolder` sets it, and `DataFolder`
 * falls back to the environment while it is empty.
 */
#include "engine/base/files.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace oncoming {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void ThrowFileError(const char* action, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), fmt::format("cannot {} {}", action, path.string()));
}

std::optional<fs::path> openFolder;

}  // namespace

std::string ReadFile(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) ThrowFileError("read", path);
    std::string content;
    std::array<char, 16384> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        content.append(chunk.data(), count);
    }
    // `fread` gives 0 both at the end and on an error; only `ferror` tells them apart.
    if (std::ferror(file.get())) ThrowFileError("read", path);
    return content;
}

void WriteFile(const fs::path& path, std::string_view content, FileAccess access) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".new";
    // A draft left by a crash would make O_EXCL fail.
    fs::remove(draft);
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    const File file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"), std::fclose);
    if (!file) ThrowFileError("write", path);
    // `fwrite` of zero bytes returns 0, which would look like a failure.
    const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
    // The bytes must reach the disk before the rename, or a crash could leave the name on an
    // incomplete file.
    if (!written || std::fflush(file.get()) != 0 || fsync(descriptor) != 0) ThrowFileError("write", path);
    fs::rename(draft, path);
}

fs::path DataFolder() { return openFolder ? *openFolder : DefaultDataFolder(); }

fs::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return fs::path(dataHome) / "oncoming";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/oncoming";
}

void SetDataFolder(std::optional<fs::path> folder) { openFolder = std::move(folder); }

fs::path AssetPath(std::string_view name) {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder / name;
}

std::string ReadAsset(std::string_view name) {
    try {
        return ReadFile(AssetPath(name));
    } catch (const std::system_error& error) {
        // A failed `read_symlink` lands here too, since `filesystem_error` derives from
        // `system_error`.
        throw FatalError(error.what());
    }
}

}  // namespace oncoming
