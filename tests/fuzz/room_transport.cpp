// Plays arbitrary datagrams, and arbitrary messages of any size on every channel, at the room service's UDP transport
// on loopback. The server must go on serving: at the end of each input a fresh player is welcomed.
#include <chrono>

#include <fuzzer/FuzzedDataProvider.h>
#include <netinet/in.h>
#include <unistd.h>

#include "services/rooms/server/room_service.h"

namespace oncoming {
namespace {

using namespace RoomMessage;

constexpr int kCapacity = 16;
/// A datagram dropped on a busy machine is sent again only after ENet's own timeout, so the waits are in time.
constexpr std::chrono::seconds kLongestWait{10};

bool Before(std::chrono::steady_clock::time_point deadline) { return std::chrono::steady_clock::now() < deadline; }

// Joins the room service to a real transport by being the service's outlet: what arrives goes from
// the transport to the service in Poll, and the answers come back through Send, Drop and Backlog.
class Server final : Outlet {
public:
    Server() : transport_(Transport::Listen({}, kCapacity)), service_(*this, directory_, 0, {"eu"}) {}

    void Poll() { transport_->Poll(service_); }
    void Tick() { service_.Tick(); }
    [[nodiscard]] std::uint16_t Port() const { return transport_->Port(); }

private:
    void Send(std::span<const PeerId> peers, const Bytes& bytes, Delivery delivery) override {
        transport_->Send(peers, bytes, delivery);
    }
    void Drop(PeerId peer) override { transport_->Drop(peer); }
    [[nodiscard]] std::size_t Backlog(PeerId peer) const override { return transport_->Backlog(peer); }

    std::unique_ptr<Transport> transport_;
    // Declared before the service, which is given it on construction and is destroyed before it.
    RoomDirectory directory_{1};
    RoomService service_;
};

/// A client that may say anything once connected.
class Client final : Transport::Receiver {
public:
    explicit Client(std::uint16_t port) : transport_(Transport::Dial({.port = port})) {}

    /// False if the server never let it in.
    bool Connect(Server& server) {
        // Client and server share this thread, so waiting means polling both in turn until the
        // deadline.
        const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
        while (!connected_ && Before(deadline)) Serve(server);
        return connected_;
    }

    void Serve(Server& server) {
        transport_->Poll(*this);
        server.Poll();
    }

    // The server is the client's one peer, number 0.
    void Send(const Bytes& bytes, Delivery delivery) { transport_->Send(std::array{0}, bytes, delivery); }

    [[nodiscard]] bool Connected() const { return connected_; }
    [[nodiscard]] bool Welcomed() const { return welcomed_; }

private:
    // The greeting goes out as soon as the connection stands, before Play sends its own messages.
    void OnPeerConnected(PeerId) override {
        connected_ = true;
        Send(Encode(ToServer(Hello{})), Delivery::Ordered);
    }
    void OnMessage(PeerId, std::span<const std::uint8_t> bytes) override {
        // Once set, the flag stays set and later messages are no longer decoded. Until then, a
        // message that does not decode throws and fails the run.
        welcomed_ = welcomed_ || std::holds_alternative<Welcome>(Decode<ToClient>(bytes));
    }
    void OnPeerGone(PeerId, bool) override { connected_ = false; }

    std::unique_ptr<Transport> transport_;
    bool connected_ = false;
    bool welcomed_ = false;
};

/// A socket that speaks no protocol at all.
class RawSocket {
public:
    explicit RawSocket(std::uint16_t port)
        : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)),
          to_{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}} {}
    // The destructor closes the descriptor, so a copy would close it a second time.
    RawSocket(const RawSocket&) = delete;
    ~RawSocket() { close(socket_); }

    void Send(std::span<const std::uint8_t> bytes) const {
        // The result is ignored: a datagram that could not be sent counts as one lost on the way.
        sendto(socket_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to_), sizeof to_);
    }

private:
    int socket_;
    sockaddr_in to_;
};

// Repeats the pattern up to the size, so that a few bytes of input can make a very long message:
// "ab" stretched to 5 is "ababa". An empty pattern, as when the input has run out, leaves the
// bytes as they were created.
Bytes Stretched(const Bytes& pattern, std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size && !pattern.empty(); ++i) bytes[i] = pattern[i % pattern.size()];
    return bytes;
}

void Play(FuzzedDataProvider& input) {
    // The server outlives the single input, so what one input does to it is still there for the
    // next.
    static Server server;
    static const RawSocket raw(server.Port());
    Client client(server.Port());
    if (!client.Connect(server)) throw std::runtime_error("the server lets nobody in");

    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 3)) {
            case 0:
                raw.Send(input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 1500)));
                break;
            case 1: {
                // The range keeps the cast within the values 0 to 2.
                const auto delivery = static_cast<Delivery>(input.ConsumeIntegralInRange(0, 2));
                const auto size = input.ConsumeIntegralInRange<std::size_t>(0, 300'000);
                client.Send(Stretched(input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(1, 64)), size),
                            delivery);
                break;
            }
            case 2:
                server.Tick();
                break;
            default:
                // Network traffic moves on in these rounds, so the input also decides how many
                // messages pile up between polls.
                for (int round = input.ConsumeIntegralInRange(1, 8); round > 0; --round) client.Serve(server);
        }
    }
    Client newcomer(server.Port());
    // The result needs no check here, because a newcomer that failed to connect is not welcomed
    // either. The first client still holds its place meanwhile.
    newcomer.Connect(server);
    // A new deadline, so connecting and being welcomed may take up to ten seconds each.
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!newcomer.Welcomed() && Before(deadline)) newcomer.Serve(server);
    if (!newcomer.Welcomed()) throw std::runtime_error("a newcomer is not welcomed");
}

}  // namespace
}  // namespace oncoming

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    oncoming::Play(input);
    return 0;
}
