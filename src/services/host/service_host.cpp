#include "services/host/service_host.h"

namespace oncoming {

ServiceHost::ServiceHost(const ServiceHostOptions& options) : address_(options.backend.listen) {
    // A number that the system picks as free for TCP may be taken for UDP.
    constexpr int kMostPicks = 10;
    for (int picksLeft = address_.port == 0 ? kMostPicks : 1; !rooms_;) {
        address_.port = backend_.emplace(options.backend).Port();
        try {
            rooms_.emplace(
                RoomServerOptions{address_, options.regions, options.capacity, options.roomLimits, options.roomLoops});
        } catch (const std::runtime_error&) {
            if (--picksLeft == 0) throw;
        }
    }
}

}  // namespace oncoming
