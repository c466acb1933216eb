// Messages over one UDP socket, to one peer or to many: reliable and ordered, or the latest of a stream.
#pragma once

#include <chrono>
#include <memory>

#include "services/address/server_address.h"
#include "services/rooms/protocol/wire.h"

namespace oncoming {

/// A place in a transport; used again after its peer has gone.
using PeerId = int;

/// Ordered messages and streams have channels of their own, so that neither waits for the other.
enum class Delivery {
    Ordered,
    /// Newer updates make a lost one needless, and one that is overtaken is dropped.
    Stream,
    /// Arrives, in order with the stream's other updates.
    StreamReliably,
};

/// For one thread at a time.
class Transport {
public:
    class Receiver {
    public:
        virtual void OnPeerConnected(PeerId peer) = 0;
        virtual void OnMessage(PeerId peer, std::span<const std::uint8_t> bytes) = 0;
        /// `closed` when the peer ended the connection, not when it fell silent.
        virtual void OnPeerGone(PeerId peer, bool closed) = 0;

    protected:
        ~Receiver() = default;
    };

    static constexpr int kMostPeers = 4095;

    /// All throw when the host is unknown or the socket cannot be had. One address gets at most `peersPerAddress`.
    [[nodiscard]] static std::unique_ptr<Transport> Listen(const ServerAddress& address, int capacity,
                                                           int peersPerAddress = kMostPeers);
    /// The server is peer 0.
    [[nodiscard]] static std::unique_ptr<Transport> Dial(const ServerAddress& address);
    /// From a given local address, such as another of the loopback's.
    [[nodiscard]] static std::unique_ptr<Transport> Dial(const ServerAddress& address, const ServerAddress& from);
    /// Sends what is queued and tells every peer that this end has gone.
    ~Transport();

    [[nodiscard]] std::uint16_t Port() const;
    /// The socket's descriptor, to wait on many transports at once; it becomes readable when something arrives.
    [[nodiscard]] int Descriptor() const;

    /// Queues the message for each of the peers. It leaves with the next `Poll` or `Flush`, in one datagram with what
    /// else that peer is sent by then.
    void Send(std::span<const PeerId> peers, const Bytes& bytes, Delivery delivery = Delivery::Ordered);
    /// Sends what is queued, and no more is heard of that peer.
    void Drop(PeerId peer);
    /// Roughly how many kilobytes, or small messages, wait for that peer.
    [[nodiscard]] std::size_t Backlog(PeerId peer) const;

    /// Sends what is queued, reports what has arrived, then sends what the receiver queued meanwhile. It does not wait.
    void Poll(Receiver& receiver);
    void Flush();
    /// Returns early when something arrives. Another thread may use the transport meanwhile.
    void WaitForInput(std::chrono::milliseconds longest) const;

private:
    struct Host;

    [[nodiscard]] static std::unique_ptr<Transport> DialFrom(const ServerAddress& address, const ServerAddress* from);

    explicit Transport(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host_;
};

}  // namespace oncoming
