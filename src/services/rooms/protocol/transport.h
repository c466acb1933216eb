// Reliable, ordered messages over one UDP socket, to one peer or to many.
#pragma once

#include <chrono>
#include <memory>

#include "services/address/server_address.h"
#include "services/rooms/protocol/wire.h"

namespace oncoming {

/// A place in a transport; used again after its peer has gone.
using PeerId = int;

/// For one thread at a time.
class Transport {
public:
    class Receiver {
    public:
        virtual void OnPeerConnected(PeerId peer) = 0;
        virtual void OnMessage(PeerId peer, std::span<const std::uint8_t> bytes) = 0;
        virtual void OnPeerGone(PeerId peer) = 0;

    protected:
        ~Receiver() = default;
    };

    static constexpr int kMostPeers = 4095;

    /// Both throw when the host is unknown or the socket cannot be had.
    [[nodiscard]] static std::unique_ptr<Transport> Listen(const ServerAddress& address, int capacity);
    /// The server is peer 0.
    [[nodiscard]] static std::unique_ptr<Transport> Dial(const ServerAddress& address);
    /// Sends what is queued and tells every peer that this end has gone.
    ~Transport();

    [[nodiscard]] std::uint16_t Port() const;

    /// Queues the message for each of the peers.
    void Send(std::span<const PeerId> peers, const Bytes& bytes);
    /// Sends what is queued, and no more is heard of that peer.
    void Drop(PeerId peer);
    /// Roughly how many kilobytes, or small messages, wait for that peer.
    [[nodiscard]] std::size_t Backlog(PeerId peer) const;

    /// Sends what is queued and reports what has arrived. It does not wait.
    void Poll(Receiver& receiver);
    void Flush();
    /// Returns early when something arrives. Another thread may use the transport meanwhile.
    void WaitForInput(std::chrono::milliseconds longest) const;

private:
    struct Host;

    explicit Transport(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host_;
};

}  // namespace oncoming
