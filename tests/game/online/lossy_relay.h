// Stands between one client and a room server on loopback, and makes their line slow, uneven and lossy.
#pragma once

#include <thread>

#include "services/address/server_address.h"

namespace oncoming {

/// Each way, a datagram takes 100 ms, give or take 20, and one in twenty is lost.
class LossyRelay {
public:
    explicit LossyRelay(const ServerAddress& server);
    ~LossyRelay();

    [[nodiscard]] const ServerAddress& Address() const { return address_; }

private:
    void Run(const std::stop_token& stop, std::uint16_t serverPort) const;

    int socket_;
    ServerAddress address_;
    std::jthread thread_;
};

}  // namespace oncoming
