#include "engine/storage/storage.h"

#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/files.h"

namespace oncoming {
namespace {

/// In the order they were opened; the latest is the one in use.
std::vector<Storage*> openStorages;

Storage& OpenStorage() {
    if (openStorages.empty()) throw std::logic_error("no data folder is open");
    return *openStorages.back();
}

}  // namespace

/// On the folder itself, so that no file can be deleted to get past it. The system drops it when the process ends,
/// however it ends.
class Storage::FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) {
        std::error_code ignored;  // Opening the folder reports it.
        std::filesystem::create_directories(folder, ignored);
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor_ < 0 || access(folder.c_str(), W_OK) != 0) {
            const std::string problem = DiskIsFull(folder.parent_path()) ? "the disk is full" : strerror(errno);
            if (descriptor_ >= 0) close(descriptor_);
            throw FatalError(fmt::format("cannot write to the data folder {}: {}", folder.string(), problem));
        }
        if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            close(descriptor_);
            throw FatalError(fmt::format("another copy of the game is already using {}", folder.string()));
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor_); }

private:
    int descriptor_;
};

Storage::Storage(const std::filesystem::path& folder)
    : folder_(folder),
      lock_(std::make_unique<FolderLock>(folder)),
      saves_(folder / "save.db"),
      preferences_(folder / "preferences.db") {
    openStorages.push_back(this);
    SetDataFolder(folder_);
}

Storage::~Storage() {
    std::erase(openStorages, this);
    SetDataFolder(openStorages.empty() ? std::nullopt : std::optional(openStorages.back()->folder_));
}

bool Storage::Commit() {
    const bool saved = saves_.Commit();
    return preferences_.Commit() && saved;
}

SaveFile& Saves() { return OpenStorage().saves_; }

SaveFile& Preferences() { return OpenStorage().preferences_; }

}  // namespace oncoming
