#include "services/rooms/server/room_server.h"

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

RoomServer::RoomServer(const RoomServerOptions& options)
    : transport_(Transport::Listen(options.listen, options.capacity, options.limits.peersPerAddress)),
      port_(transport_->Port()),
      service_(*this, options.regions, options.limits),
      thread_([this](const std::stop_token& stop) { Run(stop); }) {}

void RoomServer::Run(const std::stop_token& stop) {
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

}  // namespace oncoming
