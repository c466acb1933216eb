// The open data folder, with the save file and the preferences that game code reads and writes.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/storage/save_file.h"

namespace oncoming {

/// Opened by the engine for its run, or by a tool or test on its own. While several are open, the latest is the one
/// in use; when it closes, the one opened before it is in use again.
class Storage {
public:
    /// Makes `folder` the data folder and locks it. A `FatalError` if it cannot be written or another copy has it.
    explicit Storage(const std::filesystem::path& folder);
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    /// False while some write has not reached the disk.
    bool Commit();

    /// Throw when no storage is open.
    friend SaveFile& Saves();
    friend SaveFile& Preferences();

private:
    class FolderLock;

    std::filesystem::path folder_;
    std::unique_ptr<FolderLock> lock_;
    SaveFile saves_;
    SaveFile preferences_;
};

/// The player's progress and settings.
SaveFile& Saves();
/// Small conveniences that are no part of the player's progress.
SaveFile& Preferences();

}  // namespace oncoming
