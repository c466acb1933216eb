#include "services/rooms/server/room_server.h"

#include <thread>

#include "engine/base/failure.h"

namespace oncoming {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Messages for one client that come up within a round share a datagram.
constexpr auto kShortestRound = 4ms;
/// Lost packets are sent again at least this often.
constexpr auto kLongestRound = 20ms;

}  // namespace

/// One thread, its socket, and the clients and rooms that it serves; it shares only the directory.
class RoomServer::Loop final : Outlet {
public:
    Loop(const RoomServerOptions& options, RoomDirectory& directory, int index)
        : transport_(
              Transport::Listen(PortOf(options.listen, index), options.capacity, options.limits.peersPerAddress)),
          service_(*this, directory, index, options.regions, options.limits) {
        directory.SetPort(index, transport_->Port());
    }

    void Start() {
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

private:
    static ServerAddress PortOf(ServerAddress address, int index) {
        if (address.port != 0) address.port = static_cast<std::uint16_t>(address.port + index);
        return address;
    }

    void Run(const std::stop_token& stop) {
        Clock::time_point nextTick = Clock::now();
        while (!stop.stop_requested()) {
            const Clock::time_point roundStart = Clock::now();
            Guarded("the room server", [&] {
                if (roundStart >= nextTick) {
                    nextTick = roundStart + RoomService::kTickInterval;
                    service_.Tick();
                }
                transport_->Poll(service_);
            });
            std::this_thread::sleep_until(roundStart + kShortestRound);
            transport_->WaitForInput(kLongestRound);
        }
    }

    void Send(std::span<const PeerId> peers, const Bytes& bytes, Delivery delivery) override {
        transport_->Send(peers, bytes, delivery);
    }
    void Drop(PeerId peer) override { transport_->Drop(peer); }
    [[nodiscard]] std::size_t Backlog(PeerId peer) const override { return transport_->Backlog(peer); }

    std::unique_ptr<Transport> transport_;
    RoomService service_;
    std::jthread thread_;
};

RoomServer::RoomServer(const RoomServerOptions& options) : directory_(std::max(options.loops, 1)) {
    // Every port is known before any client can be sent to one.
    for (int index = 0; index < std::max(options.loops, 1); ++index)
        loops_.push_back(std::make_unique<Loop>(options, directory_, index));
    for (const auto& loop : loops_) loop->Start();
}

RoomServer::~RoomServer() = default;

}  // namespace oncoming
