/*
 * Launches the server and reads its address from the last word of its first output line, so that a
 * later start listens there again.
 */
#include "support/server_process.h"

namespace oncoming {

void ServerProcess::Start() {
    std::vector<std::string> command{ChildProcess::Built("oncoming-server"), "--listen", address_.Text(), "--data",
                                     Folder()};
    command.insert(command.end(), options_.begin(), options_.end());
    const std::optional<std::string> greeting = process_.emplace(command).ReadLine();
    if (!greeting) throw std::runtime_error("the server did not start");
    // With no space, npos + 1 wraps to 0 and the whole line is parsed.
    address_ = ServerAddress::Parse(greeting->substr(greeting->rfind(' ') + 1));
}

}  // namespace oncoming
