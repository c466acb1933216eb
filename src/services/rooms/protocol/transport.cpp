#include "services/rooms/protocol/transport.h"

#include <enet/enet.h>

#include "services/rooms/protocol/messages.h"

namespace oncoming {
namespace {

enum Channel : enet_uint8 { kOrderedChannel, kStreamChannel, kChannels };
constexpr enet_uint32 kLeastPatienceMs = 4000;
constexpr enet_uint32 kMostPatienceMs = 5000;
/// What a connection that is ended on purpose carries, so that its end is told from a time-out.
constexpr enet_uint32 kClosing = 1;
constexpr int kListenerBufferBytes = 8 << 20;
/// So that a flood cannot keep `Poll` from returning.
constexpr int kMostEventsPerPoll = 20000;

/// The library allocates a command for every message to every peer, and frees them all once a round's datagrams have
/// gone: bursts that overflow the C library's caches of small blocks and scatter what the next round walks. Each
/// thread keeps many more of those blocks for itself, and hands out the one it had back last first.
namespace small_blocks {

constexpr std::size_t kHeaderBytes = alignof(std::max_align_t);  ///< Holds the size class.
constexpr std::array<std::size_t, 3> kBlockBytes{64, 128, 256};
constexpr std::size_t kLarge = kBlockBytes.size();
constexpr std::size_t kMostKept = 1 << 15;  ///< Of each size, by each thread.

struct Block {
    Block* next;
};

// Trivial, so that they outlive everything that the thread destroys as it ends.
thread_local std::array<Block*, kBlockBytes.size()> kept{};
thread_local std::array<std::size_t, kBlockBytes.size()> keptCount{};
thread_local bool ending = false;

/// Gives back what the thread kept when it ends; anything that is freed later goes straight back too.
struct Keeper {
    Keeper() = default;
    Keeper(const Keeper&) = delete;
    ~Keeper() {
        ending = true;
        for (Block*& first : kept) {
            while (Block* block = std::exchange(first, first ? first->next : nullptr)) {
                std::free(reinterpret_cast<std::byte*>(block) - kHeaderBytes);
            }
        }
    }
};

void KeepUntilTheThreadEnds() { thread_local const Keeper keeper; }

void* Allocate(std::size_t bytes) {
    const auto size = static_cast<std::size_t>(std::ranges::lower_bound(kBlockBytes, bytes) - kBlockBytes.begin());
    if (size < kLarge && kept[size]) {
        --keptCount[size];
        return std::exchange(kept[size], kept[size]->next);
    }
    auto* start = static_cast<std::byte*>(std::malloc(kHeaderBytes + (size < kLarge ? kBlockBytes[size] : bytes)));
    if (!start) return nullptr;
    std::memcpy(start, &size, sizeof size);
    return start + kHeaderBytes;
}

void Free(void* memory) {
    if (!memory) return;
    std::byte* start = static_cast<std::byte*>(memory) - kHeaderBytes;
    std::size_t size = 0;
    std::memcpy(&size, start, sizeof size);
    if (size < kLarge && !ending && keptCount[size] < kMostKept) {
        KeepUntilTheThreadEnds();
        kept[size] = new (memory) Block{kept[size]};
        ++keptCount[size];
        return;
    }
    std::free(start);
}

}  // namespace small_blocks

/// Before the library's first use.
void UseSmallBlocks() {
    static const bool done = [] {
        // The sanitizers must see every block come and go, to catch a use after it has gone.
        if (__has_feature(address_sanitizer)) return enet_initialize() == 0;
        ENetCallbacks callbacks{.malloc = small_blocks::Allocate, .free = small_blocks::Free};
        return enet_initialize_with_callbacks(ENET_VERSION, &callbacks) == 0;
    }();
    if (!done) throw std::runtime_error("the network library cannot start");
}

ENetAddress Resolve(const ServerAddress& address) {
    ENetAddress resolved{.port = address.port};
    if (enet_address_set_host(&resolved, address.host.c_str()) != 0) {
        throw std::runtime_error("there is no host " + address.host);
    }
    return resolved;
}

}  // namespace

struct Transport::Host {
    Host(const ENetAddress* listenAt, int capacity)
        : enet((UseSmallBlocks(), enet_host_create(listenAt, capacity, kChannels, 0, 0))) {
        if (!enet) throw std::runtime_error("the UDP port cannot be opened");
        enet->maximumPacketSize = RoomMessage::kLargest;
        enet->maximumWaitingData = 4 * RoomMessage::kLargest;
    }
    Host(const Host&) = delete;
    ~Host() {
        for (ENetPacket* packet : packets) enet_packet_destroy(packet);
        enet_host_destroy(enet);
    }

    [[nodiscard]] std::span<ENetPeer> Peers() const { return {enet->peers, enet->peerCount}; }

    /// Hands what `Send` has held back to the library, which puts each peer's share into as few datagrams as it can.
    void Release() {
        for (const Held& message : held) {
            ENetPeer& peer = Peers()[message.peer];
            if (peer.connectID == message.connection) enet_peer_send(&peer, message.channel, message.packet);
        }
        held.clear();
        std::ranges::fill(heldFor, 0);
        for (ENetPacket* packet : packets) {
            if (packet->referenceCount == 0) enet_packet_destroy(packet);
        }
        packets.clear();
    }

    /// A message waiting for the end of the round, so that a peer gets one datagram a round, not one a message.
    struct Held {
        PeerId peer;
        enet_uint32 connection;  ///< A place taken by another peer meanwhile does not get the message.
        enet_uint8 channel;
        ENetPacket* packet;
    };

    ENetHost* enet;
    std::vector<Held> held;
    std::vector<std::size_t> heldFor;  ///< How many of `held` go to each peer.
    std::vector<ENetPacket*> packets;  ///< Those that `held` refers to.
};

Transport::Transport(std::unique_ptr<Host> host) : host_(std::move(host)) {}

std::unique_ptr<Transport> Transport::Listen(const ServerAddress& address, int capacity, int peersPerAddress) {
    const ENetAddress local = Resolve(address);
    auto host = std::make_unique<Host>(&local, capacity);
    host->enet->duplicatePeers = static_cast<std::size_t>(std::max(peersPerAddress, 1));
    enet_socket_set_option(host->enet->socket, ENET_SOCKOPT_RCVBUF, kListenerBufferBytes);
    enet_socket_set_option(host->enet->socket, ENET_SOCKOPT_SNDBUF, kListenerBufferBytes);
    return std::unique_ptr<Transport>(new Transport(std::move(host)));
}

std::unique_ptr<Transport> Transport::Dial(const ServerAddress& address) { return DialFrom(address, nullptr); }

std::unique_ptr<Transport> Transport::Dial(const ServerAddress& address, const ServerAddress& from) {
    return DialFrom(address, &from);
}

std::unique_ptr<Transport> Transport::DialFrom(const ServerAddress& address, const ServerAddress* from) {
    const ENetAddress remote = Resolve(address);
    const std::optional<ENetAddress> local = from ? std::optional(Resolve(*from)) : std::nullopt;
    auto host = std::make_unique<Host>(local ? &*local : nullptr, 1);
    enet_host_connect(host->enet, &remote, kChannels, 0);
    return std::unique_ptr<Transport>(new Transport(std::move(host)));
}

Transport::~Transport() {
    Flush();
    for (ENetPeer& peer : host_->Peers()) enet_peer_disconnect_now(&peer, kClosing);
}

std::uint16_t Transport::Port() const { return host_->enet->address.port; }

int Transport::Descriptor() const { return host_->enet->socket; }

void Transport::Send(std::span<const PeerId> peers, const Bytes& bytes, Delivery delivery) {
    const enet_uint32 flags =
        delivery == Delivery::Stream ? ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT : ENET_PACKET_FLAG_RELIABLE;
    const enet_uint8 channel = delivery == Delivery::Ordered ? kOrderedChannel : kStreamChannel;
    if (peers.empty()) return;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (!packet) throw std::bad_alloc();
    host_->packets.push_back(packet);
    host_->heldFor.resize(host_->Peers().size());
    for (const PeerId peer : peers) {
        host_->held.push_back({peer, host_->Peers()[peer].connectID, channel, packet});
        ++host_->heldFor.at(static_cast<std::size_t>(peer));
    }
}

void Transport::Drop(PeerId peer) {
    Flush();
    enet_peer_disconnect_now(&host_->Peers()[peer], kClosing);
}

std::size_t Transport::Backlog(PeerId peer) const {
    const auto slot = static_cast<std::size_t>(peer);
    const std::size_t held = slot < host_->heldFor.size() ? host_->heldFor[slot] : 0;
    return enet_list_size(&host_->Peers()[peer].outgoingCommands) + held;
}

void Transport::Poll(Receiver& receiver) {
    host_->Release();
    ENetEvent event;
    for (int i = 0; i < kMostEventsPerPoll && enet_host_service(host_->enet, &event, 0) > 0; ++i) {
        const auto peer = static_cast<PeerId>(event.peer - host_->enet->peers);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            enet_peer_timeout(event.peer, 0, kLeastPatienceMs, kMostPatienceMs);
            // A stream's rate is the game's, not the line's: the library would otherwise drop updates whenever the
            // round trip wavers.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_SCALE, 0);
            receiver.OnPeerConnected(peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet, enet_packet_destroy);
            receiver.OnMessage(peer, {packet->data, packet->dataLength});
        } else {
            receiver.OnPeerGone(peer, event.data == kClosing);
        }
    }
    Flush();
}

void Transport::Flush() {
    host_->Release();
    enet_host_flush(host_->enet);
}

void Transport::WaitForInput(std::chrono::milliseconds longest) const {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    enet_socket_wait(host_->enet->socket, &condition, static_cast<enet_uint32>(longest.count()));
}

}  // namespace oncoming
