// How the room service reaches its clients.
#pragma once

#include "services/rooms/protocol/messages.h"
#include "services/rooms/protocol/transport.h"

namespace oncoming {

class Outlet {
public:
    virtual void Send(std::span<const PeerId> peers, const Bytes& bytes, Delivery delivery) = 0;
    virtual void Drop(PeerId peer) = 0;
    /// See `Transport::Backlog`.
    [[nodiscard]] virtual std::size_t Backlog(PeerId peer) const = 0;

    // For one peer. For several, encode once and `Send` the same bytes to them, as
    // `HostedRoom::Broadcast` does.
    void Tell(PeerId peer, const RoomMessage::ToClient& message) {
        Send({&peer, 1}, Encode(message), RoomMessage::DeliveryOf(message));
    }

protected:
    // Protected because it is not virtual: an implementation cannot be deleted through an
    // `Outlet`.
    ~Outlet() = default;
};

}  // namespace oncoming
