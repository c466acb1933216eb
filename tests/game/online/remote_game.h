// Another player's game, in a process of its own, played by script.
#pragma once

#include "engine/storage/save_file.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace oncoming {

/// It runs only while it has commands, and uses the server that ONCOMING_SERVER names.
class RemoteGame {
public:
    /// `prepare` may write more into its save file.
    explicit RemoteGame(const std::string& name, const std::function<void(SaveFile&)>& prepare = {}) {
        SaveFile saves(folder_.Path() / "save.db");
        saves.Save("playerName", name);
        if (prepare) prepare(saves);
        saves.Commit();
    }

    /// Returns at once. The first script begins in the menu.
    void Play(const std::string& script) {
        if (!process_) {
            process_.emplace(std::vector<std::string>{ChildProcess::Built("oncoming-playtest"), "--data",
                                                      folder_.Path(), "--size", "320x180"});
            process_->WriteLine("until-text \"10000\" 120\nwait 0.5");
        }
        process_->WriteLine(script);
    }

    void Kill() { process_->Stop(ChildProcess::kKill); }
    [[nodiscard]] bool HasEnded() const { return process_->HasEnded(); }

    /// Once it has ended: what it printed, which is nothing unless a command failed.
    [[nodiscard]] std::string Complaints() {
        std::string printed;
        while (const auto line = process_->ReadLine()) printed += *line + '\n';
        return process_->Stop(ChildProcess::kJustWait) == 0 ? printed : "it failed: " + printed;
    }

    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    ScratchFolder folder_;
    std::optional<ChildProcess> process_;
};

}  // namespace oncoming
