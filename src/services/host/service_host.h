// Both servers on one port number: what `oncoming-server` is, and what the game runs for itself when it has no other.
#pragma once

#include <optional>

#include "services/backend/server/backend_server.h"
#include "services/rooms/server/room_server.h"

namespace oncoming {

struct ServiceHostOptions {
    /// The rooms listen where the backend does.
    BackendServerOptions backend;
    std::vector<std::string> regions = RoomServerOptions().regions;
    int capacity = RoomServerOptions().capacity;
    RoomLimits roomLimits;
    int roomLoops = RoomServerOptions().loops;
};

class ServiceHost {
public:
    /// Throws when either server cannot start.
    explicit ServiceHost(const ServiceHostOptions& options);

    [[nodiscard]] const ServerAddress& Address() const { return address_; }

private:
    ServerAddress address_;
    std::optional<BackendServer> backend_;
    std::optional<RoomServer> rooms_;
};

}  // namespace oncoming
