// A program that a test runs beside itself and talks to line by line.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace oncoming {

class ChildProcess {
public:
    /// `command` starts with a program on the PATH or a path. Each of `environment` is "NAME=value".
    explicit ChildProcess(std::vector<std::string> command, std::vector<std::string> environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() { Stop(kKill); }

    static constexpr int kKill = 9;
    static constexpr int kTerminate = 15;
    static constexpr int kJustWait = 0;

    /// A program of this build.
    [[nodiscard]] static std::string Built(std::string_view name);

    void WriteLine(const std::string& line) const;
    /// Of its standard output. Nothing at the end of that, or after the time is up.
    [[nodiscard]] std::optional<std::string> ReadLine(std::chrono::seconds patience = std::chrono::seconds(120));
    [[nodiscard]] bool HasEnded() const;
    /// Of VmRSS or VmHWM in /proc, in MiB.
    [[nodiscard]] double MemoryMiB(std::string_view figure) const;
    /// Sends the signal and waits for the end. Gives the exit status, or -1 if a signal ended it.
    int Stop(int signal);

private:
    int pid_ = 0;
    int socket_ = -1;
    int status_ = -1;
};

}  // namespace oncoming
