// A real `oncoming-server` on loopback, with a data folder of its own.
#pragma once

#include "services/address/server_address.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace oncoming {

class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> options = {}) : options_(std::move(options)) { Start(); }

    /// After a stop, on the same port and data.
    void Start();
    int Stop(int signal = ChildProcess::kKill) { return process_->Stop(signal); }

    [[nodiscard]] const ServerAddress& Address() const { return address_; }
    [[nodiscard]] double MemoryMiB(std::string_view figure) const { return process_->MemoryMiB(figure); }
    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    std::vector<std::string> options_;
    ScratchFolder folder_;
    ServerAddress address_;
    std::optional<ChildProcess> process_;
};

}  // namespace oncoming
