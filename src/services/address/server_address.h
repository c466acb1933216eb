// Where a server listens: one port number, for the backend over TCP and for the rooms over UDP.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace oncoming {

struct ServerAddress {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;  ///< For a listener, 0 is any free port.

    /// From "host:port"; throws `std::invalid_argument` for anything else.
    [[nodiscard]] static ServerAddress Parse(std::string_view text);

    [[nodiscard]] std::string Text() const;
    /// What is sent to it never leaves this machine.
    [[nodiscard]] bool IsLoopback() const;
};

}  // namespace oncoming
