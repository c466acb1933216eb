// The game's link to its servers for one run: those that ONCOMING_SERVER names, or else its own, on loopback.
#pragma once

#include <memory>

#include "engine/base/event.h"

namespace oncoming {

class Backend;
class ServiceHost;

/// While it exists, `Network` and `Backend::Default` work. Make it once the data folder is open.
class Services final : public Tracked {
public:
    /// The clients are pumped from `frameBegan`. A bad address, or a server that cannot start, is a `FatalError`.
    explicit Services(Event<>& frameBegan);
    ~Services();

private:
    void Start();

    std::unique_ptr<ServiceHost> ownServers_;
    std::unique_ptr<Backend> backend_;
};

}  // namespace oncoming
