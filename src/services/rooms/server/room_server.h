// The room service on a UDP port, served by one thread from construction to destruction.
#pragma once

#include <thread>

#include "services/rooms/server/room_service.h"

namespace oncoming {

struct RoomServerOptions {
    ServerAddress listen;
    std::vector<std::string> regions{kRegionCodes.begin(), kRegionCodes.end()};
    int capacity = Transport::kMostPeers;  ///< Clients.
    RoomLimits limits;
};

class RoomServer final : Outlet {
public:
    /// Throws when the port cannot be had.
    explicit RoomServer(const RoomServerOptions& options);

    [[nodiscard]] std::uint16_t Port() const { return port_; }

private:
    void Run(const std::stop_token& stop);
    void Send(std::span<const PeerId> peers, const Bytes& bytes, Delivery delivery) override {
        transport_->Send(peers, bytes, delivery);
    }
    void Drop(PeerId peer) override { transport_->Drop(peer); }
    [[nodiscard]] std::size_t Backlog(PeerId peer) const override { return transport_->Backlog(peer); }

    std::unique_ptr<Transport> transport_;
    std::uint16_t port_;
    RoomService service_;
    std::jthread thread_;
};

}  // namespace oncoming
