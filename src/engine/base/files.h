// Whole-file reading and writing, and the two folders that the game uses.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/failure.h"
#include "engine/base/json.h"

namespace oncoming {

/// Throws, naming the file, when it cannot be read.
[[nodiscard]] std::string ReadFile(const std::filesystem::path& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Creates the folders and replaces the file in one step: a crash leaves the old content or the new. Throws on failure.
void WriteFile(const std::filesystem::path& path, std::string_view content, FileAccess access = FileAccess::Everyone);

/// The player's folder: the one that the storage holds open, or `DefaultDataFolder()` while none is open.
[[nodiscard]] std::filesystem::path DataFolder();
/// $XDG_DATA_HOME/oncoming, or ~/.local/share/oncoming.
[[nodiscard]] std::filesystem::path DefaultDataFolder();
/// For the storage: the folder that it has opened, or none once it has closed the last.
void SetDataFolder(std::optional<std::filesystem::path> folder);

/// A file below assets/, which lies beside the program.
[[nodiscard]] std::filesystem::path AssetPath(std::string_view name);
/// A missing asset is a `FatalError`.
[[nodiscard]] std::string ReadAsset(std::string_view name);

/// Reads a JSON asset such as "tables/cars.json" and calls its `Check()`, if it has one, which throws `JsonError`.
/// Anything wrong is a `FatalError` that names the file and the field.
template <class Table>
[[nodiscard]] Table LoadTable(std::string_view name) {
    try {
        auto table = FromJson<Table>(ParseJson(ReadAsset(name)), UnknownFields::Reject);
        if constexpr (requires { table.Check(); }) table.Check();
        return table;
    } catch (const JsonError& error) {
        throw FatalError(fmt::format("assets/{}: {}", name, error.what()));
    }
}

}  // namespace oncoming
