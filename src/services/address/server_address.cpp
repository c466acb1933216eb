/*
 * Turns "host:port" into an address and back, and tells whether a host is this machine.
 */
#include "services/address/server_address.h"

#include <charconv>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>

namespace oncoming {

ServerAddress ServerAddress::Parse(std::string_view text) {
    // Splits at the last colon and refuses an empty host. The port must fill the rest and fit 16
    // bits, so "game:7000" passes while "game:70000" and "game:70x" throw.
    if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos && colon > 0) {
        ServerAddress address{std::string(text.substr(0, colon))};
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(text.data() + colon + 1, last, address.port);
        if (error == std::errc() && end == last) return address;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not of the form host:port", text));
}

std::string ServerAddress::Text() const { return fmt::format("{}:{}", host, port); }

bool ServerAddress::IsLoopback() const {
    in_addr number{};
    if (inet_pton(AF_INET, host.c_str(), &number) != 1) return host == "localhost";
    return ntohl(number.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

}  // namespace oncoming
