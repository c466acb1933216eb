// The room service on UDP ports, each served by a loop of its own from construction to destruction. Clients greet
// the first; a room lives on one loop, and a client who enters it is sent there.
#pragma once

#include "services/rooms/server/room_service.h"

namespace oncoming {

struct RoomServerOptions {
    ServerAddress listen;
    std::vector<std::string> regions{kRegionCodes.begin(), kRegionCodes.end()};
    int capacity = Transport::kMostPeers;  ///< Clients of each loop.
    RoomLimits limits;
    /// Threads, each on a port of its own: those that follow `listen`'s, or any free ones when it is 0.
    int loops = 1;
};

class RoomServer {
public:
    /// Throws when a port cannot be had.
    explicit RoomServer(const RoomServerOptions& options);
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    /// Where clients connect.
    [[nodiscard]] std::uint16_t Port() const { return directory_.Port(0); }

private:
    class Loop;

    RoomDirectory directory_;
    std::vector<std::unique_ptr<Loop>> loops_;
};

}  // namespace oncoming
