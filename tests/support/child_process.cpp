/*
 * Starts a program with its standard input and output on one end of a socket pair, talks to it
 * over the other end, and collects its exit status. A pid_ of 0 means that the child has been
 * collected, and HasEnded and Stop both go by it.
 */
#include "support/child_process.h"

#include <csignal>
#include <fstream>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace oncoming {
namespace {

// The pointers lead into the strings themselves, which must stay unchanged until the exec. The
// null at the end is how execvpe finds where the list stops.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> environment) {
    // Inherited variables go behind the given ones, so a lookup that takes the first match finds
    // the given value.
    for (char** inherited = environ; *inherited; ++inherited) environment.emplace_back(*inherited);
    const std::vector<char*> arguments = Pointers(command);
    const std::vector<char*> variables = Pointers(environment);
    std::array<int, 2> ends{};
    // Close-on-exec keeps both original ends out of the new program; the copies that dup2 makes do
    // not inherit the flag and stay open.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0 || (pid_ = fork()) < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (pid_ == 0) {
        // The kernel kills the child when the thread that started it ends, so a crashed test
        // leaves none running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        execvpe(arguments[0], arguments.data(), variables.data());
        // Unlike exit, this runs none of the exit handlers and flushes none of the buffers copied
        // from the test.
        _exit(EXIT_FAILURE);
    }
    // With this end left open here, reading would never see the child's end of output.
    close(ends[1]);
    socket_ = ends[0];
}

std::string ChildProcess::Built(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

void ChildProcess::WriteLine(const std::string& line) const {
    const std::string whole = line + '\n';
    // Writing to a child that has gone must not raise SIGPIPE, which would end the test.
    send(socket_, whole.data(), whole.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::seconds patience) {
    pollfd readable{.fd = socket_, .events = POLLIN};
    const auto patienceMs = static_cast<int>(patience / std::chrono::milliseconds(1));
    std::string line;
    // Reads byte by byte so that nothing after the newline is taken from the next call. The
    // patience starts anew for each byte, and a last line without a newline is dropped.
    for (char letter = 0; poll(&readable, 1, patienceMs) > 0 && read(socket_, &letter, 1) == 1; line += letter) {
        if (letter == '\n') return line;
    }
    return std::nullopt;
}

bool ChildProcess::HasEnded() const {
    siginfo_t ended{};
    // WNOWAIT leaves the child to be collected by Stop. While it still runs, WNOHANG makes the
    // call succeed with si_pid at 0.
    return pid_ == 0 || waitid(P_PID, pid_, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0;
}

double ChildProcess::MemoryMiB(std::string_view figure) const {
    std::ifstream status(fmt::format("/proc/{}/status", pid_));
    for (std::string line; std::getline(status, line);) {
        // The kernel gives kB: "VmRSS: 2048 kB" becomes 2.
        if (line.starts_with(figure)) return std::stod(line.substr(line.find(':') + 1)) / 1024;
    }
    return 0;
}

int ChildProcess::Stop(int signal) {
    if (pid_ == 0) return status_;
    // Signal 0 sends nothing, so kJustWait only waits.
    kill(pid_, signal);
    int outcome = 0;
    waitpid(std::exchange(pid_, 0), &outcome, 0);
    close(std::exchange(socket_, -1));
    return status_ = WIFEXITED(outcome) ? WEXITSTATUS(outcome) : -1;
}

}  // namespace oncoming
